/*
 * Starts the push and social services and pays coins for finished shares. Both ways of sharing
 * hand a callback to their service, and only a Finished outcome reaches pay(), which marks the
 * share as taken, credits the reward and saves. The callbacks capture this object, so it must
 * outlive a share under way.
 */
#include "shell/shares.h"

#include "shell/shell.h"

namespace shell {

using namespace stage;

void Shares::start() {
    const Host& host = main_.host;
    // Either service may be absent, which its null pointer tells.
    if (Push* push = host.services.push; push && push->notificationsAvailable()) {
        push->start(host.settings.pushApplicationId, host.settings.pushProjectNumber);
    }
    if (host.services.social) host.services.social->start(host.settings.socialApplicationId);
    main_.record.checkshare(host.today);
}

void Shares::postFun() {
    SocialNetwork* social = main_.host.services.social;
    if (social && !social->loggedIn()) social->logIn("public_profile");
}

void Shares::sharecomplete(const std::string& message) {
    SocialNetwork* social = main_.host.services.social;
    // The message is not kept across the login: the player has to share again afterwards.
    if (!social || !social->loggedIn()) return postFun();
    const Settings& settings = main_.host.settings;
    social->share({"Zirizeva", message, settings._urlStr, settings._image_url}, [this](ShareOutcome outcome) {
        if (outcome != ShareOutcome::Finished) return;
        pay(main_.record.isFacebookAvaiable, main_.record.lastFbShare);
        main_.earnCoins.checkMyAllOffer();
    });
}

void Shares::sharemessage() {
    Sharing* sharing = main_.host.services.sharing;
    if (!sharing) return main_.earnCoins.showSharingUnsupported();
    // Read when it is shared, which few players do, rather than held from the start.
    const Sharing::Item item{"Zirizeva Intersting Game",
                             main_.host.settings._urlStr,
                             loadImageFile(main_.host.folder.icon()),
                             {800, 800}};
    sharing->share(item, [this](ShareOutcome outcome) {
        if (outcome != ShareOutcome::Finished) return;
        main_.host.trace("Generic share completed.");
        pay(main_.record.commanShare, main_.record.lastcommanShare);
    });
}

// Both references must be the record's fields for the same kind of share, such as commanShare with
// lastcommanShare.
void Shares::pay(bool& takenToday, SaveRecord::Day& day) {
    // Two shares can be under way at once, and only one of them counts.
    if (takenToday) return;
    main_.record.together([&] {
        takenToday = true;
        day = main_.host.today;
        // Earned before Updatefun(), which puts the balance on the labels.
        main_.record.earn(kShareReward);
        main_.Updatefun();
        main_.record.storeobject1();
    });
}

}  // namespace shell
