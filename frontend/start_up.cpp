#include "frontend/start_up.h"

#include "frontend/panels.h"

namespace frontend {

void startUp(console::Console& console) {
  console.setDisplayMode(12);
  console.setDisplayMode(0);
  console::drawPanel(console, welcomePanel());
  console::drawOkButton(console, kWelcomeOk);
  console.waitKey("the welcome panel");
}

}  // namespace frontend
