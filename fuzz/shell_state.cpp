// The state file loader on arbitrary bytes: the bytes are the state file, the application
// loads it, saves its state, and loads and saves that again. Nothing may crash or hang, a
// file that is no complete document must be kept aside, and the second save must equal the
// first: whatever a file gave the application is saved so that it comes back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_run_folder.h"
#include "lists/variable_store.h"
#include "shell/calc_application.h"
#include "shell/saved_state.h"
#include "shell/scripted_host.h"
#include "support/file_io.h"

namespace {

struct Program {
    Program() {
        host.Attach(&app);
        host.stateFolder = folder.Path().string();
        if (!app.LoadSkin(ORVEL_SOURCE_DIR "/Skins/Default").Ok()) std::abort();
    }
    FuzzRunFolder folder{"orvel_fuzz_state_"};
    ScriptedHost host;
    CalcApplication app{host};
};

Program& TheProgram() {
    static Program program;
    return program;
}

std::string LoadAndSave(Program& p) {
    ResetVariableStore(p.app.Engine().variables);
    const StateLoadResult loaded =
        LoadStateFile(p.folder.Path().string(), p.app, HostRect{0, 0, 1920, 1080});
    if (loaded.status == StateFileStatus::CannotKeep) std::abort();
    if (SaveStateFile(p.folder.Path().string(), p.app, 10, 20) != FileError::None) std::abort();
    std::string text;
    if (ReadWholeFile(StateFilePath(p.folder.Path().string()).c_str(), kXmlMaxFileSize, text) !=
        FileError::None)
        std::abort();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Program& p = TheProgram();
    const std::string path = StateFilePath(p.folder.Path().string());
    if (WriteFileSafely(path.c_str(), std::string_view(reinterpret_cast<const char*>(data),
                                                       size)) != FileError::None)
        std::abort();
    const std::string first = LoadAndSave(p);
    const std::string second = LoadAndSave(p);
    if (first != second) {
        std::fprintf(stderr, "first save:\n%s\nsecond save:\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}
