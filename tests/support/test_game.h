// A game without a window for the tests: the window is quorvil-sim's
// headless one, the sound player a recorder, the pictures come from the
// program's own resources unless a test hides some of them. The game's
// operations record their sound and repaint requests in the state; the
// handlers deliver them to the recorders.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/resource_catalog.h"
#include "model/game.h"
#include "model/table_pictures.h"
#include "ports/headless_form.h"
#include "ports/recording_sound.h"
#include "ui/game_host.h"

namespace quorvil::testing {

// The embedded resources, less the names a test hides.
struct HidingCatalog : ResourceCatalog {
  std::set<std::string> hidden;
  std::optional<std::span<const uint8_t>> Find(std::string_view name) const override {
    if (hidden.count(std::string(name))) return std::nullopt;
    return EmbeddedResources().Find(name);
  }
};

struct TestGame {
  HeadlessForm form;
  RecordingSound sound;
  HidingCatalog resources;
  Game game;
  TablePictures pictures;
  GameHost host{game, pictures, form, sound, resources};

  GameState& state() { return game.state; }
  Ball& ball(int slot) { return game.state.balls[slot]; }
  OutsideRequests& requests() { return host.requests; }
  // The sounds recorded and not yet delivered, by the names the handlers
  // will ask the sound player for.
  std::vector<std::string> recordedSounds() const;
  int recordedRepaints() const { return host.requests.repaints; }
};

// Constructs and creates the window's game, without seeding the generator.
std::unique_ptr<TestGame> StartedGame(unsigned seed = 1);

// Moves every ball off the table into a corner of the tray area where it
// takes part in nothing, so a test can set up just the balls it needs.
void ClearTable(GameState& state);

// Puts a ball on the table at (x, y) with velocity (vx, vy).
void PlaceBall(GameState& state, int slot, float x, float y, float vx = 0, float vy = 0);

}  // namespace quorvil::testing
