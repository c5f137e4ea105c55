/*
 * Passes a share on to the clipboard or the browser and reports at once whether that took it.
 */
#include "platform/desktop_shares.h"

namespace platform {

using namespace stage;

void ClipboardSharing::share(const Item& item, ShareReport report) {
    const bool copied = desktop_.copy(item.text.empty() ? item.title : item.title + ' ' + item.text);
    Clip& note = stage_.root().add(note_);
    // The clip hidden is the one for the other outcome.
    note[copied ? "failed" : "copied"].hide();
    note.at(note.frames(), [&note] { note.remove(); });
    report(copied ? ShareOutcome::Finished : ShareOutcome::Failed);
}

void BrowserNetwork::share(const Post&, ShareReport report) {
    report(browser_.open(address_) ? ShareOutcome::Finished : ShareOutcome::Failed);
}

}  // namespace platform
