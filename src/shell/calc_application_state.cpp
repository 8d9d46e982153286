// CalcApplication: the saved state at start and at the end.

#include "shell/calc_application.h"
#include "shell/saved_state.h"

// Loads the saved state into this application and hands back a saved window position through left
// and top. It returns true only when the file loaded and held a position, so on any false the
// caller chooses the placement. A missing folder or file fails quietly; an unreadable file is
// reported.
bool CalcApplication::LoadState(int& left, int& top) {
    const std::string folder = host_.StateFolder();
    if (folder.empty()) return false;
    // The usable desktop area is passed so the loader can keep a saved position on screen.
    const StateLoadResult result = LoadStateFile(folder, *this, host_.DesktopRect());
    switch (result.status) {
        case StateFileStatus::Loaded:
            break;
        case StateFileStatus::Missing:
            return false;
        case StateFileStatus::KeptAside:
            host_.ErrorBox(kApplicationErrorCaption, "The saved state [" + result.path +
                                                         "] could not be read. It was kept as [" +
                                                         result.badPath +
                                                         "] and the calculator starts afresh.");
            return false;
        case StateFileStatus::CannotKeep:
            // Saving would overwrite the only copy unseen.
            stateWritable_ = false;
            host_.ErrorBox(kApplicationErrorCaption,
                           "The saved state [" + result.path +
                               "] could not be read nor kept aside. The calculator starts "
                               "afresh and will not save its state this time.");
            return false;
    }
    // A file can load without a position; its other state still applies and only the placement
    // falls back to the caller.
    if (!result.placement.hasPosition) return false;
    left = result.placement.left;
    top = result.placement.top;
    return true;
}

// Writes the state with the window's current position. It returns false when a failed load turned
// saving off, when there is no state folder, or when the write reports an error.
bool CalcApplication::SaveState() {
    if (!stateWritable_) return false;
    const std::string folder = host_.StateFolder();
    if (folder.empty()) return false;
    int left = 0;
    int top = 0;
    host_.WindowPosition(left, top);
    return SaveStateFile(folder, *this, left, top) == FileError::None;
}
