#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app_config.h"
#include "app/constants.h"
#include "app/device_watch.h"
#include "app/medal_rules.h"
#include "app/navigation.h"
#include "app/play_clock.h"
#include "app/save_points.h"
#include "app/web_links.h"
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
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
    // The first-start agreement or the first tutorial's last page; the token spin started with
    // the minigame it picked; the rating given; a showcase shown (the theme showcase is 5).
    virtual void AgreedToTOS() {}
    virtual void MinigameTokenUsed(int /*outcome*/) {}
    virtual void UserRating(int /*rating*/) {}
    virtual void Showcase(int /*showcase*/) {}
};

using CoinRewardCallback = std::function<void()>;

// The application object: one component on an object that survives every scene load, reached
// as GlobalState::instance. The first scene that starts establishes it; copies in later scenes
// remove themselves. It owns the progress store, the themes and the scene catalogue, and the
// plain services the work is done by: the play clock, the device watch, navigation, the medal
// rules and the web links. Its operations forward to them; screens that need one concern ask
// for that service (or for ThemeSource / AudioContext) on the runtime instead.
class GlobalState : public engine::Component, public themes::ThemeSource, public audio::AudioContext {
public:
    static GlobalState* instance;
    static constexpr float LOW_BATTERY_DISPLAY_INTERVAL = DeviceWatch::LOW_BATTERY_DISPLAY_INTERVAL;
    static constexpr float BATTERY_POLL_SECONDS = DeviceWatch::BATTERY_POLL_SECONDS;
    static constexpr float SCREEN_TIMEOUT_SECONDS = DeviceWatch::SCREEN_TIMEOUT_SECONDS;
    static constexpr float FAST_TIME_SCALE = PlayClock::FAST_TIME_SCALE;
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

    // ---- stores and services ----------------------------------------------------------------
    save::PersistentStateSaverV1& GetPersistentState() { return *persistentState_; }
    // The daily puzzle catalogue, read from its file when the object is established.
    daily::DailyPuzzlePersistentStateSaverV1& GetDailyPuzzlePersistentState() { return *dailyPuzzles_; }
    PlayClock& clock() { return *clock_; }
    DeviceWatch& device() { return device_; }
    Navigation& navigation() { return navigation_; }
    WebLinks& links() { return links_; }
    MedalRules medals() const { return MedalRules(*persistentState_); }

    // ---- coins --------------------------------------------------------------------------
    std::uint32_t GetRuns() const;
    void AddToRuns(std::uint32_t value);
    static std::string FormatNumber(std::int64_t value);

    // ---- frame rate, time scale, pause --------------------------------------------------
    static void SetLoFrameRate();
    static void SetHiFrameRate();
    static void LockFrameRate(int frameRate);
    void SetTimeScaleFast() { clock_->SetTimeScaleFast(); }
    void SetTimeScaleNormal() { clock_->SetTimeScaleNormal(); }
    bool IsFastForwarding() const override { return clock_ && clock_->IsFastForwarding(); }
    void SetGamePaused(bool paused) { clock_->SetGamePaused(paused); }
    bool IsGameCurrentlyPaused() const { return clock_ && clock_->IsGameCurrentlyPaused(); }

    // ---- screen sleep -------------------------------------------------------------------
    void SetScreenWaitingForUserInput() { device_.SetScreenWaitingForUserInput(); }
    void DelayScreenWaitingForUserInput() { device_.DelayScreenWaitingForUserInput(); }
    void SetScreenBeingWatchedByUser() { device_.SetScreenBeingWatchedByUser(); }

    // ---- battery ------------------------------------------------------------------------
    bool IsBatteryLow() const { return device_.IsBatteryLow(); }
    bool IsBatteryCharging() const { return device_.IsBatteryCharging(); }
    void ShowLowBatteryWarning();
    void LowBatteryWarningWindowDestroyed() { device_.LowBatteryWarningWindowDestroyed(); }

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
    bool IsFreeGiftLevel(int levelNum) const { return MedalRules::IsFreeGiftLevel(levelNum); }
    bool ShowMedals() const { return medals().ShowMedals(); }
    int GetStarsCollected(int fromLevel, int toLevel) const { return medals().GetStarsCollected(fromLevel, toLevel); }
    int GetLevelsCompleted(int fromLevel, int toLevel) const { return medals().GetLevelsCompleted(fromLevel, toLevel); }
    Medal GetMainGameMedal(int fromLevel, int toLevel) const { return medals().GetMainGameMedal(fromLevel, toLevel); }
    Medal GetOneCupMedal() const { return GetMainGameMedal(1, 30); }
    Medal GetTwoCupsMedal() const { return GetMainGameMedal(31, 60); }
    Medal GetJewelCollectMedal() const { return GetMainGameMedal(61, 90); }
    Medal GetMinigameMedal(int minigameNum) const { return medals().GetMinigameMedal(minigameNum); }
    Medal GetAllMinigamesMedal() const { return medals().GetAllMinigamesMedal(); }
    bool GiveFirstOpenBonus() const { return medals().GiveFirstOpenBonus(); }
    void SetFirstOpenBonusInProgress(bool value) { firstOpenBonusInProgress_ = value; }
    bool IsFirstOpenBonusInProgress() const { return firstOpenBonusInProgress_; }
    bool HasPeristentStateMigrationNoticeBeenSent() const { return persistentStateMigrationNoticeSent_; }
    void SetPersistentStateMigrationNoticeSent() { persistentStateMigrationNoticeSent_ = true; }

    // ---- screen geometry ----------------------------------------------------------------
    static float GetUIScalePct() { return DeviceWatch::GetUIScalePct(); }
    void RefreshSafeArea() { device_.RefreshSafeArea(); }
    engine::Rect GetSafeArea() { return device_.GetSafeArea(); }
    float GetTopSafeAreaMarginInScreenPixels() { return device_.GetTopSafeAreaMarginInScreenPixels(); }
    float GetBottomSafeAreaMarginInScreenPixels() { return device_.GetBottomSafeAreaMarginInScreenPixels(); }
    int GetTopSpaceHeight() { return device_.GetTopSpaceHeight(); }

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
    bool OpenAppStore() const { return links_.OpenAppStore(); }
    // The address a link would open (empty when links are off); links().opener is swappable.
    std::string WebAddress(const std::string& path) const { return links_.WebAddress(path); }

    // ---- scene catalogue and navigation --------------------------------------------------
    const SceneCatalogue& catalogue() const { return catalogue_; }
    int GetLevelNumFromLevelName(const std::string& name) const { return catalogue_.GetLevelNumFromLevelName(name); }
    std::optional<std::string> GetLevelNameFromLevelNum(int num) const { return catalogue_.GetLevelNameFromLevelNum(num); }
    std::string GetMiniGameNameFromMiniGameNum(int num) const { return catalogue_.GetMiniGameNameFromMiniGameNum(num); }
    // The only way any screen changes scene: refreshes the safe area, un-pauses, drops the
    // coin reward hook, saves progress, then starts the load. A name with no scene built yet
    // loads the "coming soon" scene instead.
    static std::shared_ptr<const engine::SceneManager::LoadOperation> LoadScene(const std::string& sceneToLoad);
    bool ShouldTrackFirstSceneLoad() const { return navigation_.ShouldTrackFirstSceneLoad(); }
    void SetFirstSceneTracked() { navigation_.SetFirstSceneTracked(); }
    // The back key (Escape, or a device's back button) went down this frame and the gate is open.
    bool AndroidBackButtonPressed() const;
    void EnableRespondingToAndroidBackButton(bool enabled) { navigation_.EnableRespondingToAndroidBackButton(enabled); }
    bool WasLastMenuMainMenu() const { return navigation_.WasLastMenuMainMenu(); }
    void SetLastMenuWasMainMenu(bool value) { navigation_.SetLastMenuWasMainMenu(value); }
    void SetRefreshDailyPuzzlesOnMenuLoad() { navigation_.SetRefreshDailyPuzzlesOnMenuLoad(); }
    bool ShouldRefreshDailyPuzzlesOnMenuLoad() { return navigation_.ShouldRefreshDailyPuzzlesOnMenuLoad(); }
    void SetDailyPuzzleIndex(std::uint16_t value) { navigation_.SetDailyPuzzleIndex(value); }
    std::uint16_t GetDailyPuzzleIndex() const { return navigation_.GetDailyPuzzleIndex(); }
    void ActivateMinigameTokenWorkflow(const std::string& nextSceneName) { navigation_.ActivateMinigameTokenWorkflow(nextSceneName); }
    void ClearMinigameTokenWorkflow() { navigation_.ClearMinigameTokenWorkflow(); }
    const std::string& GetNextSceneAfterMinigameTokenWorkflow() const { return navigation_.GetNextSceneAfterMinigameTokenWorkflow(); }
    bool IsMinigameTokenWorkflowActive() const { return navigation_.IsMinigameTokenWorkflowActive(); }
    void SetMinigameTokenUsedFromLevel(int level) { navigation_.SetMinigameTokenUsedFromLevel(level); }
    int GetMinigameTokenUsedFromLevel() const { return navigation_.GetMinigameTokenUsedFromLevel(); }
    bool CanShowShowcase() const { return navigation_.CanShowShowcase(ShowcaseFactsNow()); }
    void LoadShowcase(const std::string& sceneAfterShowcase);
    void ExitShowcase();
    std::uint32_t GetThemeToShowcase() const { return navigation_.GetThemeToShowcase(); }
    std::uint8_t GetNextThemeToShowcase() const { return navigation_.GetNextThemeToShowcase(ShowcaseFactsNow()); }
    bool CanShowcaseTheme(std::uint8_t themeNumber) const { return navigation_.CanShowcaseTheme(ShowcaseFactsNow(), themeNumber); }
    bool CanShowcaseRating() const { return navigation_.CanShowcaseRating(ShowcaseFactsNow()); }
    float timeSinceStartup() const { return clock_ ? clock_->timeSinceStartup() : 0.0f; }
    int showcasesShown() const { return navigation_.showcasesShown(); }

    // The application goes to the background / comes back / quits.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    // Waits for the save file writes between scenes still on the worker, and tells their outcome.
    void FinishSaving();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Establish();
    void EstablishAudio();
    bool OpenWebPath(const std::string& path) const { return links_.OpenWebPath(path); }
    ShowcaseFacts ShowcaseFactsNow() const;
    themes::Theme::AtlasLoader AtlasLoader() const;
    // A save point: writes the progress and tells the player once when that fails.
    bool SaveProgress();
    // The save point of a scene change: written on a worker, the outcome told when it lands.
    void SaveProgressBetweenScenes();
    void ShowNotice(const std::optional<std::string>& notice);

    std::unique_ptr<engine::platform::Storage> storage_;
    std::unique_ptr<save::PersistentStateSaverV1> persistentState_;
    std::unique_ptr<SavePoints> savePoints_;
    std::unique_ptr<daily::DailyPuzzlePersistentStateSaverV1> dailyPuzzles_;
    std::unique_ptr<audio::ThemeAudio> themeAudio_;
    themes::ThemeList themes_;
    SceneCatalogue catalogue_;
    Settings settings_;

    std::unique_ptr<PlayClock> clock_;
    DeviceWatch device_;
    Navigation navigation_;
    WebLinks links_;
    bool themeManagerDisplaying_ = false;
    IThemeManagerDestroyedListener* themeManagerDestroyedListener_ = nullptr;
    CoinRewardCallback coinRewardCallback_;
    bool persistentStateMigrationNoticeSent_ = false;
    bool firstOpenBonusInProgress_ = false;
    bool installedFromStore_ = false;
    bool established_ = false;
};

}  // namespace app
