/*
 * Moves a page counter within the list of pages and shows only the page it points to; the buttons
 * are set from the same counter.
 */
#include "game/menus/settings/Tutorials.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void Tutorials::ShowNextTutorial() {
  // With three pages `last` is 2, so reaching page 2 locks the next button. An empty list gives -1
  // and the counter stays put.
  const int last = static_cast<int>(tutorialPages.size()) - 1;
  if (counter < last) ++counter;
  if (nextButton) nextButton->interactable(counter < last);
  if (prevButton) prevButton->interactable(true);
  ShowPage();
}

void Tutorials::ShowPrevTutorial() {
  if (counter > 0) --counter;
  if (prevButton) prevButton->interactable(counter > 0);
  if (nextButton) nextButton->interactable(true);
  ShowPage();
}

void Tutorials::ShowPage() {
  for (size_t i = 0; i < tutorialPages.size(); ++i) {
    if (tutorialPages[i]) tutorialPages[i]->SetActive(static_cast<int>(i) == counter);
  }
}

}  // namespace game
