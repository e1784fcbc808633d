#include "ui/form_lifecycle.h"

#include "assets/texture_loader.h"
#include "rules/new_game.h"
#include "ui/effect_sounds.h"

namespace quorvil {

namespace {

// The view the window opens with: tilted towards the players, turned a
// little, the table's middle in the picture's middle.
constexpr ViewFields kOpeningView{-53.0f, -37.0f, 465.0f, 380.0f, 3000.0f};

void PlayStartupClicks(SoundSink& sound) {
  for (const std::string_view name : kHitSounds) {
    sound.Wait(kStartupClickWaitMs);
    sound.PlayResource(name);
  }
}

}  // namespace

void ConstructForm(GameHost& host) {
  GameState& state = host.game.state;
  host.game.view = kOpeningView;
  host.form.SetHelpVisible(false);
  for (Player& player : state.players) {
    player.points = 0;
    player.blackPotted = false;
    player.blackPocket = 0;
  }
  state.shotPocketedCount = 0;
  host.form.SetTitle(kWindowTitle);
}

void FormCreate(GameHost& host, Seeding seeding) {
  LoadPicture(host.pictures, kClothPicture, "ID_BITMAP_FILZ", host.resources);
  LoadPicture(host.pictures, kWoodPicture, "ID_BITMAP_HOLZ", host.resources);
  PlayStartupClicks(host.sound);
  if (seeding == Seeding::FromClock) SeedRandom();
  NewGame(host.game.state, host.pictures, host.resources);
  DeliverRequests(host);
}

}  // namespace quorvil
