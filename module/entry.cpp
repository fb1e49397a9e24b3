/*
 * Dispatches each loader event to the host's registration calls, pairing the script with the
 * keyboard handler so both are installed or withdrawn together.
 */
#include "module/entry.h"

#include "host/host_api.h"
#include "host/keyboard.h"
#include "randomizer/main_loop.h"

int moduleEntry(void* module, uint32_t event) {
  switch (event) {
    case kProcessAttach:
      scriptRegister(module, scriptMain);
      keyboardHandlerRegister(onKeyboardMessage);
      break;
    case kProcessDetach:
      scriptUnregister(module);
      keyboardHandlerUnregister(onKeyboardMessage);
      break;
    default:
      break;
  }
  return 1;
}
