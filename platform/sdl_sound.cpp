#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/alsa_quiet.h"
#include "platform/sound_file.h"

namespace quorvil {

namespace {

// The one channel every sound plays on.
constexpr int kChannel = 0;

// A sound in the device's own format, as SDL_mixer holds it. Freeing it
// also stops a channel still playing it.
using Sound = std::shared_ptr<Mix_Chunk>;

// The WAVE in `bytes`, read and converted for the device by SDL_mixer, or
// nothing when SDL reads no WAVE there or the sound lasts too long or too
// short a time.
Sound LoadSound(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  // SDL's WAVE reader looks first, for the sound's length: the mixer
  // converts a sound whole and at once, so a long one is refused before it
  // gets there. Only a WAVE goes on (the mixer would try its music decoders
  // on anything else). A sound under a millisecond is refused too: it would
  // convert to next to nothing, and SDL_mixer 2.8 frees a sound that
  // converts to nothing twice.
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &format, &samples,
                     &length) == nullptr)
    return nullptr;
  SDL_FreeWAV(samples);
  const int64_t frameBytes = int64_t(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
  if (frameBytes <= 0 || format.freq <= 0) return nullptr;
  const int64_t frames = length / frameBytes;
  if (frames > int64_t(SdlSound::kLongestSoundSeconds) * format.freq || frames * 1000 < format.freq)
    return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (chunk == nullptr) return nullptr;
  return Sound(chunk, Mix_FreeChunk);
}

}  // namespace

// The open device with its one channel, the resources converted so far and
// the file loader. The channel is started and stopped only under `mutex_`,
// from the game's thread or the loader's.
class SdlSound::Player {
 public:
  // Nothing when no audio device can be opened.
  static std::unique_ptr<Player> Open(const ResourceCatalog& resources) {
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorvil");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    SilenceAlsaMessages();
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || Mix_AllocateChannels(1) != 1) {
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    try {
      const int frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
      return std::unique_ptr<Player>(new Player(resources, rate, frameBytes));
    } catch (const std::exception&) {  // no thread for the loader
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
  }

  ~Player() {
    Mix_SetPostMix(nullptr, nullptr);
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    loader_.join();
    Mix_HaltChannel(-1);
    playing_.reset();
    resourceSounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Called on the game's thread only, like the cache it fills.
  void PlayResource(std::string_view name) {
    {
      // The request counts from its arrival: a file asked for just before
      // it never plays, even while the resource is loaded on first use.
      std::lock_guard lock(mutex_);
      ++latestRequest_;
      pendingFile_.reset();
    }
    Sound sound = ResourceSound(name);
    std::lock_guard lock(mutex_);
    StartLocked(std::move(sound));
  }

  void PlayFile(std::string_view path) {
    {
      std::lock_guard lock(mutex_);
      pendingFile_ = FileRequest{std::string(path), ++latestRequest_};
      StartLocked(nullptr);
    }
    wake_.notify_one();
  }

  // The frames the device has mixed since it opened, and the size of its
  // buffers, as the audio thread counts them.
  int64_t MixedFrames() const { return mixedFrames_.load(); }
  int BufferFrames() const { return bufferFrames_.load(); }
  int Rate() const { return rate_; }

 private:
  struct FileRequest {
    std::string path;
    uint64_t number;
  };

  Player(const ResourceCatalog& resources, int rate, int frameBytes)
      : resources_(resources),
        rate_(rate),
        frameBytes_(frameBytes),
        loader_([this] { LoadFiles(); }) {
    Mix_SetPostMix(&Player::CountMixed, this);
  }

  // Runs on the audio thread after each buffer is mixed.
  static void SDLCALL CountMixed(void* self, Uint8*, int bytes) {
    auto& player = *static_cast<Player*>(self);
    if (player.frameBytes_ <= 0) return;
    player.bufferFrames_ = bytes / player.frameBytes_;
    player.mixedFrames_ += bytes / player.frameBytes_;
  }

  // Stops what is sounding and starts `sound`, if any.
  void StartLocked(Sound sound) {
    Mix_HaltChannel(kChannel);
    playing_ = std::move(sound);
    if (playing_ != nullptr && Mix_PlayChannel(kChannel, playing_.get(), 0) < 0)
      playing_.reset();
  }

  Sound ResourceSound(std::string_view name) {
    const std::optional<std::span<const uint8_t>> bytes = resources_.Find(name);
    if (!bytes) return nullptr;
    // Keyed by where the bytes lie: every spelling of a name finds the same.
    auto [entry, added] = resourceSounds_.try_emplace(bytes->data());
    if (added) entry->second = LoadSound(*bytes);
    return entry->second;
  }

  // The loader thread: takes the latest file request, reads the file and has
  // the mixer load it, and plays it if no request came since.
  void LoadFiles() {
    for (;;) {
      FileRequest request;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || pendingFile_.has_value(); });
        if (stopping_) return;
        request = std::move(*pendingFile_);
        pendingFile_.reset();
      }
      auto stillWanted = [&] { return !stopping_ && latestRequest_ == request.number; };
      Sound sound;
      try {
        const std::optional<std::vector<uint8_t>> bytes = ReadSoundFile(request.path);
        if (bytes && stillWanted()) sound = LoadSound(*bytes);
      } catch (const std::exception&) {  // out of memory: the file stays unheard
        sound = nullptr;
      }
      if (sound == nullptr) continue;
      std::lock_guard lock(mutex_);
      if (stillWanted()) StartLocked(std::move(sound));
    }
  }

  const ResourceCatalog& resources_;
  const int rate_;
  const int frameBytes_;
  std::map<const uint8_t*, Sound> resourceSounds_;

  std::mutex mutex_;
  std::condition_variable wake_;
  Sound playing_;
  std::optional<FileRequest> pendingFile_;
  // Each request takes the next number; a file that finishes loading plays
  // only if its number is still the latest.
  std::atomic<uint64_t> latestRequest_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<int64_t> mixedFrames_{0};
  std::atomic<int> bufferFrames_{0};
  std::thread loader_;  // last: it starts once everything above exists
};

SdlSound::SdlSound(const ResourceCatalog& resources) : player_(Player::Open(resources)) {}

SdlSound::~SdlSound() = default;

void SdlSound::PlayResource(std::string_view name) {
  if (player_ == nullptr) return;
  try {
    player_->PlayResource(name);
  } catch (const std::exception&) {  // out of memory: silence, as for any failure
  }
}

void SdlSound::PlayFile(std::string_view path) {
  if (player_ == nullptr) return;
  try {
    player_->PlayFile(path);
  } catch (const std::exception&) {
  }
}

void SdlSound::Wait(int milliseconds) {
  if (milliseconds <= 0) return;
  if (player_ == nullptr) {
    SDL_Delay(Uint32(milliseconds));
    return;
  }
  // Waits as long as asked, and further until the device has mixed that
  // much more: sounds requested after a wait then lie that far apart
  // however late the audio thread runs. A device that stops mixing
  // (suspended, say) holds the game up a second longer at most.
  const int64_t until = player_->MixedFrames() + int64_t(milliseconds) * player_->Rate() / 1000;
  SDL_Delay(Uint32(milliseconds));
  const Uint64 giveUp = SDL_GetTicks64() + 1000;
  while (player_->MixedFrames() < until && SDL_GetTicks64() < giveUp) SDL_Delay(1);
}

int SdlSound::BufferFrames() const { return player_ == nullptr ? 0 : player_->BufferFrames(); }

}  // namespace quorvil
