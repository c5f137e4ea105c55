#pragma once

namespace shell {

class Main;

void enterTitlePage(Main& main);

}  // namespace shell
