// The stand-in host's process: everything lives in the stand-in
// ScriptHookRDR2.dll, which the plug-ins import from as from the real one.
extern "C" __declspec(dllimport) int standInMain(int argc, char** argv);

int main(int argc, char** argv) {
  return standInMain(argc, argv);
}
