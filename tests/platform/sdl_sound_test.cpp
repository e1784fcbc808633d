// The sound player heard through SDL's disk audio driver: what a request
// plays, how a new request cuts the one sounding, the game's effects and
// start-up clicks through the real player, and the sound file that may lie
// beside the game, however odd.
#include "platform/sdl_sound.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/outside_requests.h"
#include "platform/disk_audio.h"
#include "platform/sound_file.h"
#include "platform/wave_builder.h"
#include "support/test_game.h"
#include "ui/form_lifecycle.h"
#include "ui/game_host.h"

namespace quorvil {
namespace {

using testing::Bytes;
using testing::Difference;
using testing::DiskAudio;
using testing::FindStart;
using testing::FirstSound;
using testing::Frames;
using testing::LastSound;
using testing::Ms;
using testing::Pcm;
using testing::ResourceAsPlayed;

// Each frame of a sound comes out as SDL converts it, give or take this.
constexpr int kTolerance = 2;

// The game with the real player, as the window holds it.
struct HeardGame {
  HeadlessForm form;
  SdlSound sound{EmbeddedResources()};
  Game game;
  TablePictures pictures;
  GameHost host{game, pictures, form, sound, EmbeddedResources()};

  // The effect recorded and delivered to the player as a handler does.
  void Effect(int32_t effect) {
    RecordEffect(host.requests, static_cast<quorvil::Effect>(effect), game.state.impactStrength);
    DeliverRequests(host);
  }
};

// A sound of the test's own: a steady tone, nothing like the game's.
Bytes ToneWave(double seconds, uint32_t rate = 44100) {
  std::vector<int16_t> samples;
  for (int i = 0; i < int(seconds * rate); ++i) {
    const auto v = int16_t(12000 * std::sin(2 * 3.14159265358979 * 440 * i / rate));
    samples.insert(samples.end(), {v, v});
  }
  return testing::Wave(testing::Format{1, 2, rate, 16}, testing::Samples16(samples));
}

TEST(SdlSound, PlaysEachResourceAsItIs) {
  // The spellings the game uses: names are found whatever their case.
  for (const char* name : {"id_wave1", "ID_WAVEplop", "ID_WAVEpoolshot"}) {
    DiskAudio audio;
    const Pcm sound = ResourceAsPlayed(name);
    {
      SdlSound player(EmbeddedResources());
      ASSERT_TRUE(player.HasDevice()) << name;
      player.PlayResource(name);
      player.Wait(int(Frames(sound) * 1000 / testing::kRate) + 150);
    }
    const Pcm played = audio.Played();
    const int64_t start = FirstSound(played) - FirstSound(sound);
    ASSERT_GE(start, 0) << name;
    EXPECT_LE(Difference(played, start, sound, Frames(sound)), kTolerance) << name;
    EXPECT_EQ(LastSound(played) - start, LastSound(sound)) << name << ": played once, in full";
  }
}

TEST(SdlSound, ANewRequestCutsTheSoundStillSounding) {
  const Pcm pocket = ResourceAsPlayed("ID_WAVEPOOLSHOT");
  const Pcm click = ResourceAsPlayed("ID_WAVE2");
  // The second request plays, or cannot be played: either way the pocket
  // sound ends where it came.
  for (const char* second : {"ID_WAVE2", "ID_WAVE5"}) {
    DiskAudio audio;
    {
      SdlSound player(EmbeddedResources());
      player.PlayResource("ID_WAVEPOOLSHOT");
      player.Wait(150);
      player.PlayResource(second);
      player.Wait(500);
    }
    const Pcm played = audio.Played();
    const int64_t start = FirstSound(played) - FirstSound(pocket);
    ASSERT_GE(start, 0) << second;
    // Where the pocket sound stops: where the click begins, or after the
    // last sound when nothing follows.
    const bool clickPlays = std::string(second) == "ID_WAVE2";
    const int64_t cut = clickPlays ? FindStart(played, click, start + Ms(100), start + Ms(400))
                                   : LastSound(played) + 1;
    EXPECT_LE(Difference(played, start, pocket, cut - start), kTolerance) << second;
    EXPECT_GT(cut - start, Ms(100)) << second;
    EXPECT_LT(cut - start, Ms(400)) << second << ": the pocket sound was cut";
    if (clickPlays) {
      EXPECT_LE(Difference(played, cut, click, Frames(click)), kTolerance);
      EXPECT_EQ(LastSound(played), cut + LastSound(click)) << "only the click after the cut";
    }
  }
}

TEST(SdlSound, TheStartupIsFourRisingClicksTheLastInFull) {
  DiskAudio audio;
  {
    HeardGame t;
    t.game.state.soundOn = false;  // the start-up sounds all the same
    FormCreate(t.host, Seeding::KeepGenerator);
    t.sound.Wait(450);
  }
  const Pcm played = audio.Played();
  int64_t previous = FirstSound(played) - Ms(100);
  std::vector<int> peaks;
  for (int level = 1; level <= 4; ++level) {
    const Pcm click = ResourceAsPlayed("ID_WAVE" + std::to_string(level));
    const int64_t start = FindStart(played, click, previous + Ms(80), previous + Ms(400));
    const int64_t heard = level < 4 ? Ms(80) : Frames(click);
    EXPECT_LE(Difference(played, start, click, heard), kTolerance) << level;
    int peak = 0;
    for (int64_t i = 2 * start; i < 2 * (start + heard); ++i)
      peak = std::max(peak, std::abs(int(played[size_t(i)])));
    peaks.push_back(peak);
    if (level == 4) {
      EXPECT_EQ(LastSound(played), start + LastSound(click)) << "the last in full";
    }
    previous = start;
  }
  for (int level = 2; level <= 4; ++level)
    EXPECT_NEAR(double(peaks[level - 1]) / peaks[0], level, 0.1 * level) << "loudness rises";
}

TEST(SdlSound, SoundOffSilencesTheGamesEffects) {
  const Pcm pocket = ResourceAsPlayed("ID_WAVEPOOLSHOT");
  for (const bool soundOn : {true, false}) {
    DiskAudio audio;
    {
      HeardGame t;
      t.game.state.soundOn = soundOn;
      t.game.state.impactStrength = 20;
      t.Effect(EffectBallHit);
      t.sound.Wait(100);
      t.Effect(EffectCushion);
      t.sound.Wait(100);
      t.Effect(EffectPocket);
      t.sound.Wait(300);
    }
    const Pcm played = audio.Played();
    ASSERT_GT(Frames(played), Ms(400)) << "the device ran";
    if (soundOn) {
      // The hit, the knock, then the pocket sound for as long as it had.
      const int64_t at =
          FindStart(played, pocket, FirstSound(played) + Ms(150), Frames(played) - Ms(250));
      EXPECT_LE(Difference(played, at, pocket, LastSound(played) + 1 - at), kTolerance);
      EXPECT_GE(LastSound(played) - at, Ms(250));
    } else {
      EXPECT_EQ(FirstSound(played), -1) << "silence";
    }
  }
}

// What the test left in the working directory under the sound file's name
// and must hold open meanwhile (a FIFO's writer, say); nothing for most.
using Kept = std::shared_ptr<void>;

Kept Nothing() { return nullptr; }

// A file of `size` bytes that begins with `start`, the rest a hole: no time
// or disk goes into making it.
void WriteSparse(const std::string& path, const Bytes& start, int64_t size) {
  testing::WriteFile(path, start);
  std::filesystem::resize_file(path, uintmax_t(size));
}

// Plays until the device has played something, and `after` milliseconds
// more; gives up after a minute of silence. A file is heard only once the
// loader has it ready, which may take long on a busy machine.
void WaitForSound(SdlSound& player, const DiskAudio& audio, int after) {
  for (int waited = 0; waited < 60000 && FirstSound(audio.Played()) < 0; waited += 50)
    player.Wait(50);
  player.Wait(after);
}

// A loader that waits on a FIFO for a writer is set free, so that the test
// fails on what it then finds rather than hanging when the player ends.
void SetFreeAnyReaderOf(const std::string& path) {
  if (!std::filesystem::is_fifo(path)) return;
  const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
}

// Whatever lies in the working directory under the sound file's name, the
// pocket sounds the same: its file request is cut by its resource request
// at once, so the file is never heard there. Asked for alone, the file plays
// when the mixer can read it as a WAVE of a bounded length from a regular
// file of bounded size, and is silence otherwise: the loader never waits on
// it and plays the next file asked for, and the player says nothing.
TEST(SdlSound, WhateverLiesUnderTheSoundFilesNameThePocketSoundsTheSame) {
  const Pcm pocket = ResourceAsPlayed("ID_WAVEPOOLSHOT");
  const Bytes tone = ToneWave(0.2);
  const Bytes cutShort(tone.begin(), tone.end() - 1001);
  auto lowSound = [](int seconds) {
    return testing::Wave(testing::Format{1, 1, 4000, 8}, Bytes(size_t(4000 * seconds), 0x90));
  };
  const Bytes underAMinute = lowSound(59);
  auto file = [](const Bytes& bytes) {
    return [bytes](const std::string& p) {
      testing::WriteFile(p, bytes);
      return Nothing();
    };
  };
  const struct {
    const char* what;
    std::function<Kept(const std::string& path)> make;
    std::optional<Bytes> heard;  // the WAVE heard when the file is asked for alone
  } files[] = {
      {"no file", [](const std::string&) { return Nothing(); }, std::nullopt},
      {"a sound", file(tone), tone},
      {"a link to a sound",
       [&](const std::string& p) {
         testing::WriteFile(p + ".real", tone);
         std::filesystem::create_symlink(p + ".real", p);
         return Nothing();
       },
       tone},
      {"a sound cut short: its whole frames play", file(cutShort), cutShort},
      {"a sound just under a minute long", file(underAMinute), underAMinute},
      {"a sound over a minute long", file(lowSound(61)), std::nullopt},
      {"as large as a sound file may be, a sound at its start",
       [&](const std::string& p) {
         WriteSparse(p, tone, kLargestSoundFileBytes);
         return Nothing();
       },
       tone},
      {"larger, a sound at its start",
       [&](const std::string& p) {
         WriteSparse(p, tone, kLargestSoundFileBytes + 1);
         return Nothing();
       },
       std::nullopt},
      {"a sound in a format SDL does not read",
       file(testing::Wave(testing::Format{0x1234, 2, 44100, 16}, Bytes(8000, 1))), std::nullopt},
      {"a sound under a millisecond long", file(ToneWave(0.0005)), std::nullopt},
      {"a WAVE's header and no samples", file(Bytes(tone.begin(), tone.begin() + 44)),
       std::nullopt},
      {"no WAVE", file(Bytes(3000, 'x')), std::nullopt},
      {"empty", file({}), std::nullopt},
      {"a folder",
       [](const std::string& p) {
         std::filesystem::create_directory(p);
         return Nothing();
       },
       std::nullopt},
      {"a FIFO without a writer",
       [](const std::string& p) {
         EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
         return Nothing();
       },
       std::nullopt},
      {"a FIFO with a sound waiting in it",
       [&](const std::string& p) {
         EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
         const int reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
         const int writer = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);
         EXPECT_GT(::write(writer, tone.data(), 4096), 0);
         return Kept(nullptr, [reader, writer](void*) {
           ::close(writer);
           ::close(reader);
         });
       },
       std::nullopt},
      {"a link to a device without end",
       [](const std::string& p) {
         std::filesystem::create_symlink("/dev/zero", p);
         return Nothing();
       },
       std::nullopt},
  };
  // The sound file asked for next, after one that stays silent: the click.
  const auto next = *EmbeddedResources().Find("ID_WAVE4");
  const Pcm nextPlayed = ResourceAsPlayed("ID_WAVE4");
  for (const auto& file : files) {
    // The file asked for alone.
    {
      DiskAudio audio;
      const Kept kept = file.make(audio / "poolshot.wav");
      testing::WriteFile(audio / "next.wav", Bytes(next.begin(), next.end()));
      ::testing::internal::CaptureStderr();
      {
        SdlSound player(EmbeddedResources());
        player.PlayFile("poolshot.wav");
        if (!file.heard) {
          // Silence for as long, and then the loader is free for the next.
          player.Wait(400);
          player.PlayFile("next.wav");
        }
        WaitForSound(player, audio, 250);
        SetFreeAnyReaderOf(audio / "poolshot.wav");
      }
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << file.what;
      const Pcm played = audio.Played();
      const Pcm sound = file.heard ? testing::AsPlayed(*file.heard) : nextPlayed;
      const int64_t start = FirstSound(played) - FirstSound(sound);
      ASSERT_GE(start, 0) << file.what;
      // Up to the last sound, as the player's end may leave silence behind
      // a long one: all of a short sound, nothing after it.
      const int64_t heard = LastSound(played) + 1 - start;
      EXPECT_GE(heard, std::min(LastSound(sound) + 1, Ms(200))) << file.what;
      EXPECT_LE(heard, LastSound(sound) + 1) << file.what;
      EXPECT_LE(Difference(played, start, sound, heard), kTolerance) << file.what;
      if (!file.heard) {
        EXPECT_GE(start, Ms(400)) << file.what << ": silence before the next";
      }
    }
    // The pocket, as the game asks for it.
    {
      DiskAudio audio;
      const Kept kept = file.make(audio / "poolshot.wav");
      ::testing::internal::CaptureStderr();
      {
        HeardGame t;
        t.Effect(EffectPocket);
        t.sound.Wait(350);
        SetFreeAnyReaderOf(audio / "poolshot.wav");
      }
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << file.what;
      const Pcm played = audio.Played();
      // The pocket sound from its first frame: nothing of the file before
      // it or mixed into it. The player's end may leave silence behind.
      const int64_t start = FirstSound(played) - FirstSound(pocket);
      ASSERT_GE(start, 0) << file.what;
      EXPECT_LE(Difference(played, start, pocket, LastSound(played) + 1 - start), kTolerance)
          << file.what;
      EXPECT_GE(LastSound(played) - start, Ms(250)) << file.what;
    }
  }
}

// A few hundred damaged sound files, each played from the working directory
// as the pocket asks for it: none crashes or hangs the player, and
// the player plays on afterwards.
TEST(SdlSound, DamagedSoundFilesNeverStopThePlayer) {
  const Bytes base =
      testing::Riff({testing::Chunk("LIST", Bytes(5, 'i')),
                     testing::Chunk("fmt ", testing::FmtBody(testing::Format{1, 2, 22050, 16})),
                     testing::Chunk("data", Bytes(4 * 400, 0x20))});
  std::mt19937 random(7);
  auto below = [&](size_t n) { return size_t(random() % n); };
  const Pcm pocket = ResourceAsPlayed("ID_WAVEPOOLSHOT");
  DiskAudio audio;
  {
    SdlSound player(EmbeddedResources());
    for (int round = 0; round < 300; ++round) {
      Bytes bytes = base;
      if (round % 3 == 0) bytes.resize(below(bytes.size()));
      for (size_t n = round % 3 == 0 ? 0 : 1 + below(4); n > 0; --n) {
        const size_t at = below(bytes.size() - 1);
        // Headers are where damage matters: most hits go there.
        bytes[random() % 2 ? at % 48 : at] = uint8_t(random() % 2 ? random() : 0xFF);
      }
      testing::WriteFile(audio / "poolshot.wav", bytes);
      player.PlayFile("poolshot.wav");
      player.Wait(2);
    }
    player.PlayFile("poolshot.wav");
    player.PlayResource("ID_WAVEpoolshot");
    player.Wait(300);
  }
  const Pcm played = audio.Played();
  const int64_t at = FindStart(played, pocket, Frames(played) - Ms(400), Frames(played) - Ms(150));
  EXPECT_LE(Difference(played, at, pocket, LastSound(played) + 1 - at), kTolerance);
  EXPECT_GE(LastSound(played) - at, Ms(250));
}

// The device mixes in buffers of 512 frames, and the disk driver keeps no
// queue: a sound starts at the beginning of the first buffer mixed after its
// request, on a buffer's bound. A hit thus waits at most 11.6 ms to be
// mixed. Each click is given time to sound out before the next request.
TEST(SdlSound, AHitStartsWithTheNextSmallBuffer) {
  const Pcm click = ResourceAsPlayed("ID_WAVE4");
  DiskAudio audio;
  {
    SdlSound player(EmbeddedResources());
    ASSERT_TRUE(player.HasDevice());
    player.Wait(20);
    for (int i = 0; i < 8; ++i) {
      player.PlayResource("ID_WAVE4");
      player.Wait(45 + 7 * i);
    }
    player.Wait(50);
    EXPECT_EQ(player.BufferFrames(), SdlSound::kBufferFrames);
  }
  const Pcm played = audio.Played();
  int64_t from = FirstSound(played) - Ms(5);
  for (int i = 0; i < 8; ++i) {
    const int64_t start = FindStart(played, click, from, from + Ms(150));
    EXPECT_LE(Difference(played, start, click, Ms(30)), kTolerance) << i;
    EXPECT_EQ(start % SdlSound::kBufferFrames, 0) << i << ": starts on a buffer's bound";
    from = start + Ms(20);
  }
}

// Without a usable device the player stays silent, answers every request at
// once, still waits as asked, and says nothing.
TEST(SdlSound, WithoutADeviceStaysSilent) {
  const struct {
    const char* driver;
    std::optional<bool> device;  // whether one opens; for ALSA, up to the machine
  } drivers[] = {{"dummy", true}, {"no_such_driver", false}, {"alsa", std::nullopt}};
  for (const auto& d : drivers) {
    testing::ScopedEnv env("SDL_AUDIODRIVER", d.driver);
    ::testing::internal::CaptureStderr();
    {
      SdlSound player(EmbeddedResources());
      if (d.device) {
        EXPECT_EQ(player.HasDevice(), *d.device) << d.driver;
      }
      const auto before = std::chrono::steady_clock::now();
      EXPECT_NO_THROW({
        player.PlayResource("ID_WAVE4");
        player.PlayResource("ID_WAVE9");
        player.PlayFile("no such file.wav");
        player.PlayFile("/");
        player.Wait(30);
      });
      EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(30))
          << d.driver;
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << d.driver;
  }
}

}  // namespace
}  // namespace quorvil
