#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app_config.h"
#include "app/constants.h"
#include "audio/audio_context.h"
#include "app/scene_catalogue.h"
#include "app/settings.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/storage.h"
#include "save/persistent_state_saver_v1.h"
#include "themes/theme_list.h"
#include "themes/theme_source.h"

namespace audio {
class MusicManager;
class SoundEffectsManager;
class ThemeAudio;
}  // namespace audio

namespace app {

// Told once when the theme manager window closes (the main menu, the menu bar, the level
// screen).
class IThemeManagerDestroyedListener {
public:
    virtual ~IThemeManagerDestroyedListener() = default;
    virtual void OnThemeManagerDestroyed() = 0;
};

// What the application object reports to the analytics client.
class AnalyticsEvents {
public:
    virtual ~AnalyticsEvents() = default;
    virtual void Migration(int version) = 0;
    virtual void FirstSceneLoad(const std::string& sceneName) = 0;
    // The theme manager window opened; a theme was unlocked (with coins when usedCoins).
    // Empty by default: a client reports what it knows how to send.
    virtual void ThemeManagerAccessed() {}
    virtual void ThemeUnlocked(std::uint32_t /*themeNumber*/, bool /*usedCoins*/) {}
    // A minigame token was spent on a spin that drew `minigameNum`; `usedFromLevel` is
    // where it was spent (a level number, -1 the minigame menu, -2 a daily puzzle).
    virtual void MinigameTokenUsed(int /*minigameNum*/, int /*usedFromLevel*/) {}
};

using CoinRewardCallback = std::function<void()>;

// The application object: one component on an object that survives every scene load, reached
// from anywhere as GlobalState::instance. The first scene that starts establishes it; copies
// in later scenes remove themselves. It owns the progress store, the themes and the scene
// catalogue and runs the process-wide clocks and rules.
class GlobalState : public engine::Component, public themes::ThemeSource, public audio::AudioContext {
public:
    static GlobalState* instance;
    static bool targetFrameRateLocked;
    static constexpr float LOW_BATTERY_DISPLAY_INTERVAL = 4000000.0f;
    static constexpr float BATTERY_POLL_SECONDS = 5.0f;
    static constexpr float SCREEN_TIMEOUT_SECONDS = 15.0f;
    static constexpr float FAST_TIME_SCALE = 1.75f;
    static constexpr int SOUND_EFFECT_VOICES = 12;

    GlobalState();
    ~GlobalState() override;

    // Configured references (set before or right after the component is added; the theme
    // manager comes from the process's AppConfig when it is established).
    ObjectTemplate lowBatteryWarning;
    ObjectTemplate themeManagerPrefab;
    AnalyticsEvents* analyticsManager = nullptr;
    // The players on this object, made when it is established.
    audio::MusicManager* musicManager = nullptr;
    audio::SoundEffectsManager* soundEffectsManager = nullptr;
    audio::ThemeAudio* themeAudio() { return themeAudio_.get(); }

    // What the players ask of the application.
    const audio::ThemeSounds* GetThemeSounds() const override;
    float GetMusicVolume() const override;
    float GetSoundEffectsVolume() const override;
    void WantClip(std::size_t slot) override;

    // ---- stores -------------------------------------------------------------------------
    save::PersistentStateSaverV1& GetPersistentState() { return *persistentState_; }

    // ---- coins --------------------------------------------------------------------------
    std::uint32_t GetRuns() const;
    void AddToRuns(std::uint32_t value);
    static std::string FormatNumber(std::int64_t value);

    // ---- frame rate, time scale, pause --------------------------------------------------
    static void SetLoFrameRate();
    static void SetHiFrameRate();
    static void LockFrameRate(int frameRate);
    void SetTimeScaleFast();
    void SetTimeScaleNormal();
    bool IsFastForwarding() const override { return fastForwarding_; }
    void SetGamePaused(bool paused);
    bool IsGameCurrentlyPaused() const { return isGamePaused_; }
    // Hooks the audio players install so fast forward can swap music for its noise.
    std::function<void()> onFastForwardStarted, onFastForwardStopped;

    // ---- screen sleep -------------------------------------------------------------------
    void SetScreenWaitingForUserInput();
    void DelayScreenWaitingForUserInput();
    void SetScreenBeingWatchedByUser();

    // ---- battery ------------------------------------------------------------------------
    bool IsBatteryLow() const;
    bool IsBatteryCharging() const;
    void ShowLowBatteryWarning();
    void LowBatteryWarningWindowDestroyed() { currentlyShowingLowBatteryWarning_ = false; }
    // Where the battery is read from (tests point it at a fake folder).
    std::filesystem::path powerSupplyRoot = "/sys/class/power_supply";

    // ---- themes -------------------------------------------------------------------------
    const themes::Theme* GetCurrentTheme() const { return themes_.current(); }
    const themes::Theme* CurrentTheme() const override { return GetCurrentTheme(); }
    int ThemeCounter() const override { return GetThemeCounter(); }
    int GetThemeCounter() const override { return themes_.counter(); }
    const themes::ThemeList& themesList() const { return themes_; }
    bool SetTheme(std::uint8_t themeNumber);
    bool SpendCoinsAndUnlockTheme(std::uint8_t themeNumber, std::uint32_t coinsPrice);
    // Opens the window over the running scene unless one is open; without a template (or
    // when it builds nothing) stays closed, so the back key is never muted for good.
    void ShowThemeManager(IThemeManagerDestroyedListener* listener);
    void ThemeManagerDestroyed();
    bool IsThemeManagerDisplaying() const { return themeManagerDisplaying_; }
    static bool UseHiResTextures() { return true; }
    // Puts a theme material on the object's particle effect, if it has one.
    static void SetParticleMaterial(engine::Object* object, const themes::ParticleMaterial& material);

    // ---- coin reward hook ---------------------------------------------------------------
    void SetCoinRewardCallback(CoinRewardCallback callback) { coinRewardCallback_ = std::move(callback); }
    void CallCoinRewardCallback();
    void ClearCoinRewardCallback() { coinRewardCallback_ = nullptr; }

    // ---- medals, gifts, first start -----------------------------------------------------
    bool IsFreeGiftLevel(int levelNum) const;
    bool ShowMedals() const;
    int GetStarsCollected(int fromLevel, int toLevel) const;
    int GetLevelsCompleted(int fromLevel, int toLevel) const;
    Medal GetMainGameMedal(int fromLevel, int toLevel) const;
    Medal GetOneCupMedal() const { return GetMainGameMedal(1, 30); }
    Medal GetTwoCupsMedal() const { return GetMainGameMedal(31, 60); }
    Medal GetJewelCollectMedal() const { return GetMainGameMedal(61, 90); }
    Medal GetMinigameMedal(int minigameNum) const;
    Medal GetAllMinigamesMedal() const;
    bool GiveFirstOpenBonus() const;
    void SetFirstOpenBonusInProgress(bool value) { firstOpenBonusInProgress_ = value; }
    bool IsFirstOpenBonusInProgress() const { return firstOpenBonusInProgress_; }
    bool HasPeristentStateMigrationNoticeBeenSent() const { return persistentStateMigrationNoticeSent_; }
    void SetPersistentStateMigrationNoticeSent() { persistentStateMigrationNoticeSent_ = true; }

    // ---- screen geometry ----------------------------------------------------------------
    static float GetUIScalePct();
    void RefreshSafeArea();
    engine::Rect GetSafeArea();
    float GetTopSafeAreaMarginInScreenPixels();
    float GetBottomSafeAreaMarginInScreenPixels();
    int GetTopSpaceHeight();

    // ---- device descriptors and links --------------------------------------------------
    static std::optional<std::string> GetInstallerName() { return std::nullopt; }
    static std::string GetLanguageCode();
    bool WasInstalledFromStore() const { return installedFromStore_; }
    const Settings& settings() const { return settings_; }
    // Each opens the web base address followed by the link's path; false when no web base
    // address is set or the browser cannot be started.
    bool OpenFeedbackURL() const { return OpenWebPath("/links/gizmodrome-feedback/"); }
    bool OpenSupportURL() const { return OpenWebPath("/links/gizmodrome-contact/"); }
    bool OpenTermsOfServiceURL() const { return OpenWebPath("/links/gizmodrome-terms/"); }
    bool OpenPrivacyPolicyURL() const { return OpenWebPath("/links/gizmodrome-privacy/"); }
    bool OpenYouTubeURL() const { return OpenWebPath("/links/youtube/"); }
    bool OpenYouTubeDailyPuzzlePlaylist() const { return OpenWebPath("/links/qel/youtube-daily-puzzle/"); }
    bool OpenTwitterURL() const { return OpenWebPath("/links/twitter/"); }
    bool OpenFacebookURL() const { return OpenWebPath("/links/facebook/"); }
    bool OpenInstagramURL() const { return OpenWebPath("/links/instagram/"); }
    bool OpenSpotifyAlbum() const { return OpenWebPath("/links/qel/spotify/"); }
    bool OpenAppleMusicAlbum() const { return OpenWebPath("/links/qel/apple/"); }
    bool OpenAmazonMusicAlbum() const { return OpenWebPath("/links/qel/amazon/"); }
    bool OpenYouTubeAlbum() const { return OpenWebPath("/links/qel/youtube/"); }
    bool OpenAppStore() const;
    // The address a link would open (empty when links are off); the opener is swappable.
    std::string WebAddress(const std::string& path) const;
    std::function<bool(const std::string&)> urlOpener;

    // ---- scene catalogue and navigation --------------------------------------------------
    const SceneCatalogue& catalogue() const { return catalogue_; }
    int GetLevelNumFromLevelName(const std::string& name) const { return catalogue_.GetLevelNumFromLevelName(name); }
    std::optional<std::string> GetLevelNameFromLevelNum(int num) const { return catalogue_.GetLevelNameFromLevelNum(num); }
    std::string GetMiniGameNameFromMiniGameNum(int num) const { return catalogue_.GetMiniGameNameFromMiniGameNum(num); }
    // The only way any screen changes scene: refreshes the safe area, un-pauses, drops the
    // coin reward hook, saves progress, then starts the load. A name with no scene built yet
    // loads the "coming soon" scene instead.
    static std::shared_ptr<const engine::SceneManager::LoadOperation> LoadScene(const std::string& sceneToLoad);
    bool ShouldTrackFirstSceneLoad() const { return trackFirstSceneLoad_; }
    void SetFirstSceneTracked() { trackFirstSceneLoad_ = false; }
    // The back key (Escape, or a device's back button) went down this frame and the gate is open.
    bool AndroidBackButtonPressed() const;
    void EnableRespondingToAndroidBackButton(bool enabled) { respondToAndroidBackButtonPress_ = enabled; }
    bool WasLastMenuMainMenu() const { return lastMenuWasMainMenu_; }
    void SetLastMenuWasMainMenu(bool value) { lastMenuWasMainMenu_ = value; }
    void SetRefreshDailyPuzzlesOnMenuLoad() { refreshDailyPuzzlesOnMenuLoad_ = true; }
    bool ShouldRefreshDailyPuzzlesOnMenuLoad();
    void SetDailyPuzzleIndex(std::uint16_t value) { dailyPuzzleIndex_ = value; }
    std::uint16_t GetDailyPuzzleIndex() const { return dailyPuzzleIndex_; }
    void ActivateMinigameTokenWorkflow(const std::string& nextSceneName);
    void ClearMinigameTokenWorkflow();
    const std::string& GetNextSceneAfterMinigameTokenWorkflow() const { return nextSceneAfterMinigameTokenWorkflow_; }
    bool IsMinigameTokenWorkflowActive() const { return minigameTokenWorkflowActive_; }
    void SetMinigameTokenUsedFromLevel(int level) { minigameTokenUsedFromLevel_ = level; }
    int GetMinigameTokenUsedFromLevel() const { return minigameTokenUsedFromLevel_; }
    bool CanShowShowcase() const;
    void LoadShowcase(const std::string& sceneAfterShowcase);
    void ExitShowcase();
    std::uint32_t GetThemeToShowcase() const { return themeToShowcase_; }
    std::uint8_t GetNextThemeToShowcase() const;
    bool CanShowcaseTheme(std::uint8_t themeNumber) const;
    bool CanShowcaseRating() const;
    float timeSinceStartup() const { return timeSinceStartup_; }
    int showcasesShown() const { return showcasesShown_; }

    // The step that finishes a stashed scene's restore once its load is done (installed by the
    // stash while a restore is under way; run in every frame's work).
    static inline std::function<void()> stashedSceneRestore;

    // The application goes to the background / comes back / quits.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Establish();
    void EstablishAudio();
    void PollBattery();
    bool OpenWebPath(const std::string& path) const;
    themes::Theme::AtlasLoader AtlasLoader() const;

    std::unique_ptr<engine::platform::Storage> storage_;
    std::unique_ptr<save::PersistentStateSaverV1> persistentState_;
    std::unique_ptr<audio::ThemeAudio> themeAudio_;
    themes::ThemeList themes_;
    SceneCatalogue catalogue_;
    Settings settings_;

    bool lastMenuWasMainMenu_ = true;
    float lastBatteryLevel_ = -1.0f;
    engine::platform::BatteryStatus lastBatteryStatus_ = engine::platform::BatteryStatus::Unknown;
    float batteryCheckCounter_ = 0.0f;
    float lowBatteryDisplayCounter_ = 0.0f;
    bool currentlyShowingLowBatteryWarning_ = false;
    bool respondToAndroidBackButtonPress_ = true;
    bool themeManagerDisplaying_ = false;
    IThemeManagerDestroyedListener* themeManagerDestroyedListener_ = nullptr;
    bool fastForwarding_ = false;
    bool trackFirstSceneLoad_ = false;
    bool screenTimeoutTimerSet_ = false;
    float screenTimeoutTimer_ = 0.0f;
    static constexpr std::array<int, 11> FREE_GIFT_LEVELS = {1, 4, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    CoinRewardCallback coinRewardCallback_;
    bool isGamePaused_ = false;
    std::string nextSceneAfterMinigameTokenWorkflow_;
    bool minigameTokenWorkflowActive_ = false;
    bool refreshDailyPuzzlesOnMenuLoad_ = false;
    engine::Rect safeArea_{};
    bool safeAreaRetrieved_ = false;
    std::string sceneAfterShowcase_;
    std::uint32_t themeToShowcase_ = 0;
    int minigameTokenUsedFromLevel_ = -1;
    std::uint16_t dailyPuzzleIndex_ = 0xFFFF;
    bool persistentStateMigrationNoticeSent_ = false;
    bool firstOpenBonusInProgress_ = false;
    float timeSinceStartup_ = 0.0f;
    int showcasesShown_ = 0;
    bool installedFromStore_ = false;
    bool established_ = false;
};

}  // namespace app
