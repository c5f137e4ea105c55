#pragma once

namespace shell {

class Main;

/// The play screen's options button and the panel that it opens.
class OptionsPanel {
public:
    explicit OptionsPanel(Main& main) : main_(main) {}

    /// Wires the clips that the play screen has just made.
    void enter();

private:
    void mutefun2();
    void showMute();

    Main& main_;
};

}  // namespace shell
