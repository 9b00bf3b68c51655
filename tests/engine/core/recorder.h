#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::test {

// Writes every lifecycle hook it receives into a shared log as "label:Hook".
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}

    std::string seenInAwake;  // value of `setting` when Awake ran
    std::string setting;

protected:
    void Awake() override {
        seenInAwake = setting;
        Log("Awake");
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { log_.push_back(label_ + ":" + hook); }

    std::vector<std::string>& log_;
    std::string label_;
};

}  // namespace engine::test
