#include "app/global_state.h"

#include <algorithm>
#include <cmath>

#include "app/app_config.h"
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

GlobalState* GlobalState::instance = nullptr;
bool GlobalState::targetFrameRateLocked = false;

GlobalState::GlobalState() = default;
GlobalState::~GlobalState() = default;

void GlobalState::Awake() {
    if (instance && instance != this) {
        // Another scene's copy: the established object stays the only one.
        object().Destroy();
        return;
    }
    if (instance != this) Establish();
    object().DontDestroyOnLoad();
}

void GlobalState::Establish() {
    instance = this;
    themes::ThemeSource::SetCurrent(this);
    SetLoFrameRate();
    const AppConfig& config = AppConfig::Current();
    settings_ = config.settings;
    if (!themeManagerPrefab) themeManagerPrefab = config.themeManagerPrefab;
    storage_ = std::make_unique<engine::platform::Storage>(
        config.dataFolder.empty() ? engine::platform::Storage::DefaultDataFolder()
                                  : config.dataFolder);
    engine::Random& random = runtime().random();
    persistentState_ = std::make_unique<save::PersistentStateSaverV1>(
        config.testMode, *storage_, [&random] { return random.Value(); });
    persistentState_->RunSecondStarMigration();

    themes_ = themes::ThemeList::Load(config.contentFolder / "themes");
    EstablishAudio();
    std::uint32_t stored = persistentState_->GetCurrentTheme();
    if (config.startTheme >= 0) stored = static_cast<std::uint32_t>(config.startTheme);
    if (stored >= themes_.size() || !SetTheme(static_cast<std::uint8_t>(stored))) {
        SetTheme(0);
        persistentState_->SetCurrentTheme(0);
    } else if (config.startTheme >= 0 && persistentState_->IsThemeUnlocked(stored)) {
        // A theme asked for at start that the player owns becomes the chosen one, as if picked
        // in the theme window (which shows the stored choice as "In use").
        persistentState_->SetCurrentTheme(stored);
    }
    catalogue_.SetupLevelNameLookups();
    lastMenuWasMainMenu_ = true;
    PollBattery();
    engine::platform::SetDisplayNeverSleeps(false);
    trackFirstSceneLoad_ = !persistentState_->FirstTutorialCompleted();
    installedFromStore_ = GetInstallerName() == std::optional<std::string>("com.android.vending");
    urlOpener = engine::platform::OpenUrl;
    established_ = true;
    if (config.addServices) config.addServices(*this);
}

void GlobalState::EstablishAudio() {
    // Every theme's clips are made on a worker thread, so the first frame never waits.
    std::vector<std::filesystem::path> folders;
    for (const themes::Theme& theme : themes_.themes()) folders.push_back(theme.folder / "audio");
    themeAudio_ = std::make_unique<audio::ThemeAudio>(std::move(folders),
                                                      std::make_shared<audio::EngineClipRenderer>(),
                                                      AppConfig::Current().audioCacheFolder);
    engine::audio::Mixer& mixer = engine::audio::AudioSystem::Ensure(runtime()).mixer();
    musicManager = object().AddComponent<audio::MusicManager>(*this, mixer);
    soundEffectsManager =
        object().AddComponent<audio::SoundEffectsManager>(*this, mixer, SOUND_EFFECT_VOICES);
    onFastForwardStarted = [this] {
        musicManager->StopMusic();
        soundEffectsManager->StartFastForwardNoise();
    };
    onFastForwardStopped = [this] { soundEffectsManager->StopBackgroundNoise(); };
}

const audio::ThemeSounds* GlobalState::GetThemeSounds() const {
    return themeAudio_ ? themeAudio_->SelectedSounds() : nullptr;
}

float GlobalState::GetMusicVolume() const {
    return persistentState_ ? persistentState_->GetMusicVolume() : 0.0f;
}

float GlobalState::GetSoundEffectsVolume() const {
    return persistentState_ ? persistentState_->GetSoundEffectsVolume() : 0.0f;
}

void GlobalState::WantClip(std::size_t slot) {
    if (themeAudio_) themeAudio_->Prioritize(slot);
}

themes::Theme::AtlasLoader GlobalState::AtlasLoader() const {
    return AppConfig::Current().atlasLoader;
}

void GlobalState::OnDestroy() {
    if (instance == this) {
        OnApplicationQuit();
        instance = nullptr;
        if (themes::ThemeSource::Current() == this) themes::ThemeSource::SetCurrent(nullptr);
    }
}

void GlobalState::Update() {
    if (instance != this) return;
    if (themeAudio_) themeAudio_->Poll();  // clips finished on the worker, before the players look
    float frameTime = runtime().time().deltaTime();
    if (!isGamePaused_) timeSinceStartup_ += frameTime;
    if (screenTimeoutTimerSet_) {
        if (screenTimeoutTimer_ > 0.0f) screenTimeoutTimer_ -= frameTime;
        if (screenTimeoutTimer_ <= 0.0f) {
            engine::platform::SetDisplayNeverSleeps(false);
            screenTimeoutTimerSet_ = false;
        }
    }
    batteryCheckCounter_ += frameTime;
    if (!currentlyShowingLowBatteryWarning_) lowBatteryDisplayCounter_ += frameTime;
    if (batteryCheckCounter_ > BATTERY_POLL_SECONDS) {
        PollBattery();
        batteryCheckCounter_ = 0.0f;
    }
    if (stashedSceneRestore) {
        auto step = stashedSceneRestore;  // it may clear itself
        step();
    }
    if (!persistentStateMigrationNoticeSent_ && persistentState_->FileMigrationOccurred()) {
        persistentStateMigrationNoticeSent_ = true;
        if (analyticsManager) analyticsManager->Migration(1);
    }
}

void GlobalState::OnApplicationPause(bool paused) {
    if (paused) {
        persistentState_->Save();
        engine::platform::SetDisplayNeverSleeps(false);
        screenTimeoutTimerSet_ = false;
    }
    if (!isGamePaused_) SetTimeScaleNormal();
}

void GlobalState::OnApplicationQuit() {
    if (persistentState_) persistentState_->Save();
    engine::platform::SetDisplayNeverSleeps(false);
    screenTimeoutTimerSet_ = false;
}

// ---- coins ------------------------------------------------------------------------------

std::uint32_t GlobalState::GetRuns() const {
    return persistentState_->GetNumCoins();
}

void GlobalState::AddToRuns(std::uint32_t value) {
    persistentState_->SetNumCoins(persistentState_->GetNumCoins() + value);
}

std::string GlobalState::FormatNumber(std::int64_t value) {
    return Utilities::FormatNumber(value);
}

// ---- frame rate, time scale, pause ------------------------------------------------------

void GlobalState::SetLoFrameRate() {
    if (!targetFrameRateLocked && instance) instance->runtime().time().SetTargetFrameRate(30);
}

void GlobalState::SetHiFrameRate() {
    if (!targetFrameRateLocked && instance) instance->runtime().time().SetTargetFrameRate(60);
}

void GlobalState::LockFrameRate(int frameRate) {
    targetFrameRateLocked = true;
    if (instance) instance->runtime().time().SetTargetFrameRate(frameRate);
}

void GlobalState::SetTimeScaleFast() {
    runtime().time().SetTimeScale(FAST_TIME_SCALE);
    fastForwarding_ = true;
    if (onFastForwardStarted) onFastForwardStarted();
}

void GlobalState::SetTimeScaleNormal() {
    runtime().time().SetTimeScale(1.0f);
    bool was = fastForwarding_;
    fastForwarding_ = false;
    if (was && onFastForwardStopped) onFastForwardStopped();
}

void GlobalState::SetGamePaused(bool paused) {
    isGamePaused_ = paused;
    if (paused) {
        runtime().time().SetTimeScale(0.0f);
        engine::platform::SetDisplayNeverSleeps(false);
        screenTimeoutTimerSet_ = false;
    } else {
        runtime().time().SetTimeScale(1.0f);
    }
}

// ---- screen sleep ------------------------------------------------------------------------

void GlobalState::SetScreenWaitingForUserInput() {
    engine::platform::SetDisplayNeverSleeps(false);
    screenTimeoutTimerSet_ = false;
}

void GlobalState::DelayScreenWaitingForUserInput() {
    screenTimeoutTimer_ = SCREEN_TIMEOUT_SECONDS;
    screenTimeoutTimerSet_ = true;
}

void GlobalState::SetScreenBeingWatchedByUser() {
    engine::platform::SetDisplayNeverSleeps(true);
    screenTimeoutTimerSet_ = false;
}

// ---- battery ----------------------------------------------------------------------------

void GlobalState::PollBattery() {
    auto reading = engine::platform::ReadBattery(powerSupplyRoot);
    lastBatteryLevel_ = reading.level;
    lastBatteryStatus_ = reading.status;
}

bool GlobalState::IsBatteryLow() const {
    return lastBatteryLevel_ >= 0.0f && lastBatteryLevel_ <= 0.15f;
}

bool GlobalState::IsBatteryCharging() const {
    return lastBatteryStatus_ == engine::platform::BatteryStatus::Charging;
}

void GlobalState::ShowLowBatteryWarning() {
    if (lowBatteryDisplayCounter_ < LOW_BATTERY_DISPLAY_INTERVAL) return;
    lowBatteryDisplayCounter_ = 0.0f;
    if (lowBatteryWarning) lowBatteryWarning(world());
    currentlyShowingLowBatteryWarning_ = true;
}

// ---- themes -----------------------------------------------------------------------------

void GlobalState::SetParticleMaterial(engine::Object* object,
                                      const themes::ParticleMaterial& material) {
    if (instance && instance->GetCurrentTheme()) {
        themes::SetParticleMaterial(object, material, *instance->GetCurrentTheme());
    }
}

bool GlobalState::SetTheme(std::uint8_t themeNumber) {
    if (!themes_.SetTheme(themeNumber, AtlasLoader())) return false;
    if (themeAudio_) themeAudio_->SelectTheme(themeNumber);
    return true;
}

bool GlobalState::SpendCoinsAndUnlockTheme(std::uint8_t themeNumber, std::uint32_t coinsPrice) {
    auto& store = *persistentState_;
    if (store.IsThemeUnlocked(themeNumber)) return false;
    std::uint32_t balance = store.GetNumCoins();
    if (balance < coinsPrice) return false;
    if (!store.UnlockTheme(themeNumber)) return false;
    store.SetNumCoins(balance - coinsPrice);
    store.SetCurrentTheme(themeNumber);
    store.Save();
    SetTheme(themeNumber);
    return true;
}

void GlobalState::ShowThemeManager(IThemeManagerDestroyedListener* listener) {
    if (themeManagerDisplaying_ || !themeManagerPrefab) return;
    themeManagerDestroyedListener_ = listener;
    if (!themeManagerPrefab(world())) {
        themeManagerDestroyedListener_ = nullptr;
        return;
    }
    themeManagerDisplaying_ = true;
    respondToAndroidBackButtonPress_ = false;
}

void GlobalState::ThemeManagerDestroyed() {
    themeManagerDisplaying_ = false;
    respondToAndroidBackButtonPress_ = true;
    IThemeManagerDestroyedListener* listener = themeManagerDestroyedListener_;
    themeManagerDestroyedListener_ = nullptr;
    if (listener) listener->OnThemeManagerDestroyed();
    ClearCoinRewardCallback();
}

void GlobalState::CallCoinRewardCallback() {
    // Cleared after it runs: a hook registered by the hook itself is lost.
    CoinRewardCallback callback = std::move(coinRewardCallback_);
    if (callback) callback();
    coinRewardCallback_ = nullptr;
}

// ---- screen geometry ---------------------------------------------------------------------

float GlobalState::GetUIScalePct() {
    const auto& screen = engine::platform::CurrentScreen();
    return (static_cast<float>(screen.width) / 1440.0f +
            static_cast<float>(screen.height) / 2560.0f) *
           0.5f;
}

void GlobalState::RefreshSafeArea() {
    safeArea_ = engine::platform::CurrentScreen().safeArea;
}

engine::Rect GlobalState::GetSafeArea() {
    if (!safeAreaRetrieved_) {
        RefreshSafeArea();
        safeAreaRetrieved_ = true;
    }
    return safeArea_;
}

float GlobalState::GetTopSafeAreaMarginInScreenPixels() {
    engine::Rect safe = GetSafeArea();
    float height = static_cast<float>(engine::platform::CurrentScreen().height);
    return std::max(height - safe.y - safe.height, 0.0f);
}

float GlobalState::GetBottomSafeAreaMarginInScreenPixels() {
    return std::max(GetSafeArea().y, 0.0f);
}

int GlobalState::GetTopSpaceHeight() {
    float margin = std::max(GetTopSafeAreaMarginInScreenPixels(), 0.0f);
    return static_cast<int>(std::ceil(margin / GetUIScalePct()));
}

// ---- device and links ---------------------------------------------------------------------

std::string GlobalState::GetLanguageCode() {
    return Utilities::LanguageCode(engine::platform::SystemLanguage());
}

std::string GlobalState::WebAddress(const std::string& path) const {
    return settings_.webBaseAddress.empty() ? std::string() : settings_.webBaseAddress + path;
}

bool GlobalState::OpenWebPath(const std::string& path) const {
    std::string address = WebAddress(path);
    return !address.empty() && urlOpener && urlOpener(address);
}

bool GlobalState::OpenAppStore() const {
    return !settings_.storeListingAddress.empty() && urlOpener &&
           urlOpener(settings_.storeListingAddress);
}

}  // namespace app
