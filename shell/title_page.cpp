#include "shell/title_page.h"

#include "shell/availability.h"
#include "shell/shell.h"

namespace shell {

using namespace stage;

void enterTitlePage(Main& main) {
    main.sounds.stopAll();
    main.clip["play_btnm"].on(Event::Release, [&main] { main.show(Screen::LevelSelect); });
    // The snowman gives way under a finger, and that is all.
    main.clip["InertButton"].on(Event::Tap, [] {});

    Clip& more = main.clip["more_btn"];
    const std::string& page = main.host.settings.developerPage;
    showAvailability(more, !page.empty());
    more.on(Event::Tap, [&main, page] {
        if (!page.empty()) main.host.services.browser.open(page);
    });
}

}  // namespace shell
