// The plug-in's only way out to the platform: the eight functions of the
// script host, the millisecond clock and the secure random read.
//
// These are declared here and defined elsewhere at link time: on Windows by
// ScriptHookRDR2.dll (through our import library) and by platform_win32.cpp;
// on Linux by the game simulator in sim/. No code of the plug-in knows which.
//
// Threads: the native functions and scriptWait may be called from the script
// only; hostTickCount may be called from the script and from the keyboard
// handler.
#pragma once

#include <cstdint>

extern "C" {

using ScriptMainFunction = void (*)();
// Virtual-key code, repeat count, scan code, extended, Alt held, was down, is up.
using KeyboardHandler = void (*)(uint32_t, uint16_t, uint8_t, int, int, int, int);

// The module handle is the plug-in's own HINSTANCE; it is only passed through.
void scriptRegister(void* module, ScriptMainFunction scriptMain);
void scriptUnregister(void* module);
void keyboardHandlerRegister(KeyboardHandler handler);
void keyboardHandlerUnregister(KeyboardHandler handler);

// Hands control back to the host; returns on a later game tick.
void scriptWait(uint32_t milliseconds);

// One native call: nativeInit, one nativePush64 per argument, nativeCall.
void nativeInit(uint64_t hash);
void nativePush64(uint64_t value);
uint64_t* nativeCall();
}

// Milliseconds since the system started, wrapping modulo 2^32 (GetTickCount).
uint32_t hostTickCount();

// One fresh 32-bit value from the operating system's secure generator.
// Returns false when the generator reports failure.
bool readSecureRandom(uint32_t& value);
