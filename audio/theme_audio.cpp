#include "audio/theme_audio.h"

#include <chrono>

#include "audio/clip_producer.h"

namespace audio {

ThemeAudio::ThemeAudio(std::vector<std::filesystem::path> themeAudioFolders,
                       std::shared_ptr<ClipRenderer> renderer,
                       std::optional<std::filesystem::path> cacheFolder)
    : folders_(std::move(themeAudioFolders)), renderer_(std::move(renderer)),
      selected_(folders_.size()), workTheme_(folders_.size()),
      pending_(ThemeSounds::SLOT_COUNT, false) {
    if (cacheFolder) {
        cache_.emplace(*cacheFolder);
    }
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        sounds_.push_back(std::make_unique<ThemeSounds>());
    }
    worker_ = std::thread([this] { Work(); });
}

ThemeAudio::~ThemeAudio() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    cancel_.store(true);
    wake_.notify_all();
    finished_.notify_all();
    worker_.join();
}

void ThemeAudio::SelectTheme(std::size_t themeNumber) {
    if (themeNumber >= folders_.size() || themeNumber == selected_) {
        return;
    }
    if (selected_ < sounds_.size()) {
        sounds_[selected_]->Clear();
    }
    selected_ = themeNumber;
    delivered_ = 0;
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        workTheme_ = themeNumber;
        description_.reset();
        pending_.assign(ThemeSounds::SLOT_COUNT, true);
        pendingCount_ = ThemeSounds::SLOT_COUNT;
        prioritized_ = ThemeSounds::SLOT_COUNT;
        done_.clear();
    }
    wake_.notify_one();
}

void ThemeAudio::Prioritize(std::size_t slot) {
    std::lock_guard lock(mutex_);
    if (slot < ThemeSounds::SLOT_COUNT && pending_[slot]) {
        prioritized_ = slot;
    }
}

std::size_t ThemeAudio::PickNext() {
    if (prioritized_ < ThemeSounds::SLOT_COUNT && pending_[prioritized_]) {
        return prioritized_;
    }
    for (std::size_t slot = ThemeSounds::FIRST_EFFECT; slot < ThemeSounds::SLOT_COUNT; ++slot) {
        if (pending_[slot]) {
            return slot;
        }
    }
    for (std::size_t slot = ThemeSounds::FIRST_STINGER; slot < ThemeSounds::FIRST_EFFECT; ++slot) {
        if (pending_[slot]) {
            return slot;
        }
    }
    for (std::size_t slot = 0; slot < ThemeSounds::FIRST_STINGER; ++slot) {
        if (pending_[slot]) {
            return slot;
        }
    }
    return ThemeSounds::SLOT_COUNT;
}

void ThemeAudio::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || (workTheme_ < folders_.size() && (!description_ || pendingCount_ > 0)); });
        if (stop_) {
            return;
        }
        const std::uint64_t generation = generation_;
        const std::size_t theme = workTheme_;
        if (!description_) {
            const std::filesystem::path folder = folders_[theme];
            lock.unlock();
            auto description = std::make_shared<const ThemeAudioDescription>(LoadThemeAudioDescription(folder));
            lock.lock();
            if (generation == generation_) {
                description_ = std::move(description);
            }
            continue;
        }
        const std::size_t slot = PickNext();
        pending_[slot] = false;
        --pendingCount_;
        ++busy_;
        const std::shared_ptr<const ThemeAudioDescription> description = description_;
        lock.unlock();

        ClipReport report;
        report.theme = theme;
        report.slot = slot;
        engine::audio::AudioClipPtr clip;
        if (const std::optional<ClipRecipe>& recipe = description->recipes[slot]) {
            clip = Make(*recipe, slot, report);
        } else {
            report.problem = "not described, or its description failed";
        }

        lock.lock();
        --busy_;
        if (generation == generation_) {
            done_.push_back({generation, slot, std::move(clip)});
            reports_.push_back(std::move(report));
            if (pendingCount_ == 0 && busy_ == 0) {
                finished_.notify_all();
                lock.unlock();
                renderer_->Idle();
                lock.lock();
            }
        }
    }
}

engine::audio::AudioClipPtr ThemeAudio::Make(const ClipRecipe& recipe, std::size_t slot, ClipReport& report) {
    const auto began = std::chrono::steady_clock::now();
    const std::string name(ThemeSounds::SLOT_NAMES[slot]);
    std::uint64_t key = 0;
    engine::audio::AudioClipPtr clip;
    if (cache_) {
        key = ClipCache::Key(recipe, *renderer_);
        clip = cache_->Load(key, name);
        report.fromCache = clip != nullptr;
    }
    if (!clip) {
        clip = ProduceClip(recipe, *renderer_, name, &cancel_);
        if (!clip) {
            report.problem = cancel_ ? "cancelled" : "could not be rendered";
        } else if (cache_) {
            cache_->Store(key, *clip);
        }
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return clip;
}

std::size_t ThemeAudio::Poll() {
    std::vector<Finished> done;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        done.swap(done_);
        generation = generation_;
    }
    std::size_t count = 0;
    for (Finished& finished : done) {
        if (finished.generation == generation && selected_ < sounds_.size()) {
            sounds_[selected_]->SetSlot(finished.slot, std::move(finished.clip));
            ++delivered_;
            ++count;
        }
    }
    return count;
}

const ThemeSounds* ThemeAudio::Sounds(std::size_t themeNumber) const {
    return themeNumber < sounds_.size() ? sounds_[themeNumber].get() : nullptr;
}

bool ThemeAudio::Done() const { return selected_ < sounds_.size() && delivered_ == ThemeSounds::SLOT_COUNT; }

void ThemeAudio::WaitUntilDone() {
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] {
            return stop_ || workTheme_ >= folders_.size() || (description_ && pendingCount_ == 0 && busy_ == 0);
        });
    }
    Poll();
}

std::vector<ThemeAudio::ClipReport> ThemeAudio::TakeReports() {
    std::lock_guard lock(mutex_);
    std::vector<ClipReport> reports;
    reports.swap(reports_);
    return reports;
}

std::vector<std::string> ThemeAudio::Problems() const {
    std::lock_guard lock(mutex_);
    return description_ ? description_->problems : std::vector<std::string>{};
}

}  // namespace audio
