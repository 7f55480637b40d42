#include "builder/success_panel.h"

namespace builder {

const console::Panel& successPanel() {
  static constexpr std::string_view blank =
      "|                                                     |";
  static const console::Panel panel{
      .desktop = false,
      .caption = "",
      .top = 12,
      .left = 15,
      .titleColors = {15, 3},
      .bodyColors = {15, 3},
      .rows = {"+=====================| SUCCESS |=====================+", blank,
               "| You have succesfully compleate this file. You may   |",
               "| edit it in QuickBasic or compile it.                |", blank, blank, blank,
               blank, "+-----------------------------------------------------+"},
      // Two cells short of the panel: row 21 keeps its last two columns under the shadow.
      .shadowWidth = 53,
      .closingColors = {0, 0}};
  return panel;
}

}  // namespace builder
