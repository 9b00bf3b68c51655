/*
 * Owns the state that outlives a scene: the save store, themes, audio, play clock, device watch
 * and navigation. The first copy to wake becomes the instance, builds all of these in Establish
 * and offers several of them as runtime services, while later copies destroy themselves. Update
 * then drives the clock, the device timers and the pending save notices each frame. Progress is
 * saved on pause, on quit and when the instance is destroyed, and the services are withdrawn at
 * that last point.
 */
#include "app/global_state.h"

#include <algorithm>

#include "app/app_config.h"
#include "app/save_notice.h"
#include "app/utilities.h"
#include "audio/clip_renderer.h"
#include "audio/music_manager.h"
#include "audio/sound_effects_manager.h"
#include "audio/theme_audio.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/platform/display_sleep.h"
#include "themes/title_particles.h"

namespace app {

// Set by Establish and cleared by OnDestroy. The static methods below go through it and do nothing
// while it is null.
GlobalState* GlobalState::instance = nullptr;

GlobalState::GlobalState() = default;
GlobalState::~GlobalState() = default;

void GlobalState::Awake() {
    if (instance && instance != this) {
        // Another scene's copy: the established object stays the only one.
        object().Destroy();
        return;
    }
    // An instance that is already set up skips Establish, so a second Awake cannot rebuild the
    // store over progress in memory.
    if (instance != this) Establish();
    object().DontDestroyOnLoad();
}

// The order of the steps matters. Storage comes before the savers that keep using it, the store
// before the theme number is read from it, and the themes and audio before SetTheme selects from
// both.
void GlobalState::Establish() {
    instance = this;
    // Each service provided here is withdrawn in OnDestroy. One added in only one of the two
    // places would leave the registry pointing at a dead object.
    runtime().services().Provide<themes::ThemeSource>(this);
    runtime().services().Provide<audio::AudioContext>(this);
    clock_ = std::make_unique<PlayClock>(runtime().time(), device_);
    runtime().services().Provide<PlayClock>(clock_.get());
    runtime().services().Provide<DeviceWatch>(&device_);
    runtime().services().Provide<Navigation>(&navigation_);
    // This static call works through instance and clock_, so it would silently do nothing if it
    // stood above their assignment.
    SetLoFrameRate();
    const AppConfig& config = AppConfig::Of(runtime());
    settings_ = config.settings;
    // A prefab already set on this object wins over the one in the configuration.
    if (!themeManagerPrefab) themeManagerPrefab = config.themeManagerPrefab;
    if (!lowBatteryWarning) lowBatteryWarning = config.lowBatteryWarningPrefab;
    storage_ = std::make_unique<engine::platform::Storage>(
        config.dataFolder.empty() ? engine::platform::Storage::DefaultDataFolder(Constants::FOLDER_NAME)
                                  : config.dataFolder);
    // The store draws from the runtime's own random source by reference, so its draws advance the
    // same sequence as the rest of the game.
    engine::Random& random = runtime().random();
    persistentState_ = std::make_unique<save::PersistentStateSaverV1>(
        config.testMode, *storage_, [&random] { return random.Value(); });
    persistentState_->RunSecondStarMigration();
    savePoints_ = std::make_unique<SavePoints>(
        *persistentState_, engine::platform::BackgroundWriter::WriteTo(*storage_));
    dailyPuzzles_ = std::make_unique<daily::DailyPuzzlePersistentStateSaverV1>(*storage_);

    themes_ = themes::ThemeList::Load(config.contentFolder / "themes");
    EstablishAudio();
    std::uint32_t stored = persistentState_->GetCurrentTheme();
    // A theme asked for that is not installed is no reason to forget the stored choice.
    const bool asked = config.startTheme >= 0 &&
                       static_cast<std::size_t>(config.startTheme) < themes_.size();
    if (asked) stored = static_cast<std::uint32_t>(config.startTheme);
    // The range is checked before the number is narrowed to eight bits. With 5 themes, a stored
    // 256 would otherwise turn into 0 and load the first theme while the store kept 256. When the
    // number is out of range or the theme does not load, both the display and the store go back to
    // theme 0.
    if (stored >= themes_.size() || !SetTheme(static_cast<std::uint8_t>(stored))) {
        SetTheme(0);
        persistentState_->SetCurrentTheme(0);
    } else if (asked && persistentState_->IsThemeUnlocked(stored)) {
        // A theme asked for at start that the player owns becomes the chosen one, as if picked
        // in the theme window (which shows the stored choice as "In use").
        persistentState_->SetCurrentTheme(stored);
    }
    if (config.startDailyPuzzle >= 0) {
        SetDailyPuzzleIndex(static_cast<std::uint16_t>(config.startDailyPuzzle));
    }
    catalogue_.SetupLevelNameLookups();
    device_.PollBattery();
    engine::platform::SetDisplayNeverSleeps(false);
    navigation_.TrackFirstSceneLoad(!persistentState_->FirstTutorialCompleted());
    installedFromStore_ = GetInstallerName() == std::optional<std::string>("com.android.vending");
    links_ = WebLinks(settings_.webBaseAddress, settings_.storeListingAddress, engine::platform::OpenUrl);
    established_ = true;
    // The hook runs last, so what it adds can rely on everything set up above.
    if (config.addServices) config.addServices(*this);
}

void GlobalState::EstablishAudio() {
    // Every theme's clips are made on a worker thread, so the first frame never waits.
    std::vector<std::filesystem::path> folders;
    // The folders keep the order of the theme list, because SetTheme hands one and the same number
    // to both the themes and the audio.
    for (const themes::Theme& theme : themes_.themes()) folders.push_back(theme.folder / "audio");
    themeAudio_ = std::make_unique<audio::ThemeAudio>(std::move(folders),
                                                      std::make_shared<audio::EngineClipRenderer>(),
                                                      AppConfig::Of(runtime()).audioCacheFolder);
    engine::audio::Mixer& mixer = engine::audio::AudioSystem::Ensure(runtime()).mixer();
    musicManager = object().AddComponent<audio::MusicManager>(*this, mixer);
    soundEffectsManager =
        object().AddComponent<audio::SoundEffectsManager>(*this, mixer, SOUND_EFFECT_VOICES);
    // Starting a fast forward silences the music before the noise begins. Stopping it ends only
    // the noise, so these hooks do not bring the music back.
    clock_->onFastForwardStarted = [this] {
        musicManager->StopMusic();
        soundEffectsManager->StartFastForwardNoise();
    };
    clock_->onFastForwardStopped = [this] { soundEffectsManager->StopBackgroundNoise(); };
}

const audio::ThemeSounds* GlobalState::GetThemeSounds() const {
    return themeAudio_ ? themeAudio_->SelectedSounds() : nullptr;
}

float GlobalState::GetMusicVolume() const {
    // A copy that was never established has no store and reports silence instead of following a
    // null pointer.
    return persistentState_ ? persistentState_->GetMusicVolume() : 0.0f;
}

float GlobalState::GetSoundEffectsVolume() const {
    return persistentState_ ? persistentState_->GetSoundEffectsVolume() : 0.0f;
}

void GlobalState::WantClip(std::size_t slot) {
    if (themeAudio_) themeAudio_->Prioritize(slot);
}

themes::Theme::AtlasLoader GlobalState::AtlasLoader() const {
    return AppConfig::Of(runtime()).atlasLoader;
}

void GlobalState::OnDestroy() {
    // A spare copy destroyed by Awake also comes through here, and must neither save nor withdraw
    // the services of the real instance.
    if (instance == this) {
        // The last save runs first, while the instance and its services are still in place.
        OnApplicationQuit();
        instance = nullptr;
        runtime().services().Withdraw<themes::ThemeSource>(this);
        runtime().services().Withdraw<audio::AudioContext>(this);
        runtime().services().Withdraw<PlayClock>(clock_.get());
        runtime().services().Withdraw<DeviceWatch>(&device_);
        runtime().services().Withdraw<Navigation>(&navigation_);
    }
}

void GlobalState::Update() {
    // A spare copy has no clock_, which the lines below use without a check.
    if (instance != this) return;
    if (themeAudio_) themeAudio_->Poll();  // clips finished on the worker, before the players look
    float frameTime = runtime().time().deltaTime();
    clock_->Advance(frameTime);
    device_.Advance(frameTime);
    navigation_.RunStashedSceneRestore();
    // A notice waiting in the save points is put on screen here, at the next frame.
    if (savePoints_) ShowNotice(savePoints_->Poll());
    if (!persistentStateMigrationNoticeSent_ && persistentState_->FileMigrationOccurred()) {
        // Set before the send, so the migration is reported at most once in a run.
        persistentStateMigrationNoticeSent_ = true;
        if (analyticsManager) analyticsManager->Migration(1);
    }
}

void GlobalState::OnApplicationPause(bool paused) {
    if (paused) {
        SaveProgress();
        device_.SetScreenWaitingForUserInput();
    }
    // Runs both on pausing and on resuming. A game the player has paused keeps its time scale, and
    // otherwise the speed returns to normal, which also ends a fast forward's scale.
    if (!IsGameCurrentlyPaused()) SetTimeScaleNormal();
}

void GlobalState::OnApplicationQuit() {
    // Establish creates the save points right after the store, so testing the store also covers
    // the savePoints_ that SaveProgress uses unchecked.
    if (persistentState_) SaveProgress();
    device_.SetScreenWaitingForUserInput();
}

bool GlobalState::SaveProgress() {
    std::optional<std::string> notice;
    const bool saved = savePoints_->SaveNow(&notice);
    ShowNotice(notice);
    return saved;
}

void GlobalState::SaveProgressBetweenScenes() {
    ShowNotice(savePoints_->SaveBetweenScenes());
}

void GlobalState::FinishSaving() {
    if (!savePoints_) return;
    savePoints_->Flush();
    // Polling straight after the flush shows a notice about the last writes now, without waiting
    // for another Update.
    ShowNotice(savePoints_->Poll());
}

void GlobalState::ShowNotice(const std::optional<std::string>& notice) {
    if (notice) ShowSaveNotice(world(), *notice);
}

// ---- coins ------------------------------------------------------------------------------

std::uint32_t GlobalState::GetRuns() const {
    return persistentState_->GetNumCoins();
}

void GlobalState::AddToRuns(std::uint32_t value) {
    // Runs and coins are one balance: what is added here is what SpendCoinsAndUnlockTheme draws
    // on. The change stays in the store's memory until a save point.
    persistentState_->SetNumCoins(persistentState_->GetNumCoins() + value);
}

std::string GlobalState::FormatNumber(std::int64_t value) {
    return Utilities::FormatNumber(value);
}

// ---- frame rate, time scale, pause ------------------------------------------------------

void GlobalState::SetLoFrameRate() {
    if (instance && instance->clock_) instance->clock_->SetLoFrameRate();
}

void GlobalState::SetHiFrameRate() {
    if (instance && instance->clock_) instance->clock_->SetHiFrameRate();
}

void GlobalState::LockFrameRate(int frameRate) {
    if (instance && instance->clock_) instance->clock_->LockFrameRate(frameRate);
}

// ---- battery ----------------------------------------------------------------------------

void GlobalState::ShowLowBatteryWarning() {
    // Callers may ask as often as they like, since DeviceWatch grants a turn only once its
    // interval has passed.
    if (!device_.TakeLowBatteryWarningTurn()) return;
    if (lowBatteryWarning) lowBatteryWarning(world());
}

// ---- themes -----------------------------------------------------------------------------

void GlobalState::SetParticleMaterial(engine::Object* object,
                                      const themes::ParticleMaterial& material) {
    if (instance && instance->GetCurrentTheme()) {
        themes::SetParticleMaterial(object, material, *instance->GetCurrentTheme());
    }
}

bool GlobalState::SetTheme(std::uint8_t themeNumber) {
    // The visual theme goes first, and if it fails the sounds stay with the former theme, so the
    // two keep matching. The stored choice is not touched, which leaves that to the callers.
    if (!themes_.SetTheme(themeNumber, AtlasLoader())) return false;
    if (themeAudio_) themeAudio_->SelectTheme(themeNumber);
    return true;
}

// Each refusal comes before the balance changes. With 120 coins and a price of 100 the player
// keeps 20, and a balance equal to the price is enough.
bool GlobalState::SpendCoinsAndUnlockTheme(std::uint8_t themeNumber, std::uint32_t coinsPrice) {
    auto& store = *persistentState_;
    if (store.IsThemeUnlocked(themeNumber)) return false;
    std::uint32_t balance = store.GetNumCoins();
    if (balance < coinsPrice) return false;
    // Unlocking comes before charging, so a failed unlock costs nothing.
    if (!store.UnlockTheme(themeNumber)) return false;
    store.SetNumCoins(balance - coinsPrice);
    store.SetCurrentTheme(themeNumber);
    // Saved once the unlock, the new balance and the choice are all in the store, so that one save
    // holds all three. The result does not depend on whether the save or the theme switch
    // succeeds.
    SaveProgress();
    SetTheme(themeNumber);
    return true;
}

void GlobalState::ShowThemeManager(IThemeManagerDestroyedListener* listener) {
    // One window at a time: a call while it is open is ignored, and its listener is not kept or
    // called.
    if (themeManagerDisplaying_ || !themeManagerPrefab) return;
    themeManagerDestroyedListener_ = listener;
    if (!themeManagerPrefab(world())) {
        // No window came up, so the listener is dropped and the back button stays enabled.
        themeManagerDestroyedListener_ = nullptr;
        return;
    }
    themeManagerDisplaying_ = true;
    navigation_.EnableRespondingToAndroidBackButton(false);
}

void GlobalState::ThemeManagerDestroyed() {
    themeManagerDisplaying_ = false;
    navigation_.EnableRespondingToAndroidBackButton(true);
    // The state is reset before the call, so the listener may open the theme manager again from
    // inside it without its new registration being wiped here. The listener is held as a plain
    // pointer and must live until the window closes.
    IThemeManagerDestroyedListener* listener = themeManagerDestroyedListener_;
    themeManagerDestroyedListener_ = nullptr;
    if (listener) listener->OnThemeManagerDestroyed();
    ClearCoinRewardCallback();
}

void GlobalState::CallCoinRewardCallback() {
    // Cleared after it runs: a hook registered by the hook itself is lost.
    CoinRewardCallback callback = std::move(coinRewardCallback_);
    // Running it from a local keeps the hook alive even if it replaces or clears
    // coinRewardCallback_ during the call.
    if (callback) callback();
    coinRewardCallback_ = nullptr;
}

// ---- device and links ---------------------------------------------------------------------

std::string GlobalState::GetLanguageCode() {
    return Utilities::LanguageCode(engine::platform::SystemLanguage());
}

}  // namespace app
