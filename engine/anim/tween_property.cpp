/*
 * Builds the functions through which a tween reads and writes one property. MakeAccessor picks the
 * component that fits the property and wraps it with Bind, or gathers a whole subtree for
 * SubtreeAlpha. The functions capture weak references, so an accessor may outlive its target:
 * alive then turns false and writes reach nothing. An object without a fitting component yields an
 * empty accessor, which tests false.
 */
#include "engine/anim/tween_property.h"

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::anim {

namespace {

// An accessor on a component (or object) that may die.
template <class T, class Get, class Set>
PropertyAccessor Bind(T* target, WeakRef<T> ref, Get get, Set set) {
    // The raw pointer serves only for this test. The functions below look the target up through
    // ref on each call, because it may die between two frames.
    if (!target) return {};
    PropertyAccessor a;
    a.alive = [ref] { return ref.get() != nullptr; };
    a.get = [ref, get]() -> TweenValue {
        T* t = ref.get();
        return t ? get(*t) : TweenValue{};
    };
    a.set = [ref, set](const TweenValue& v) {
        if (T* t = ref.get()) set(*t, v);
    };
    return a;
}

// One getter and one setter serve five properties by switching on the captured p. The default
// branch is LocalEulerAngles, so another property sent here needs its own case in both switches,
// or it would move all three angles.
PropertyAccessor TransformAccessor(Object& o, TweenProperty p) {
    auto get = [p](Object& obj) -> TweenValue {
        Transform& t = obj.transform();
        switch (p) {
            case TweenProperty::LocalPosition:
                return TweenValue::Of(t.localPosition());
            case TweenProperty::Position:
                return TweenValue::Of(t.position());
            case TweenProperty::LocalScale:
                return TweenValue::Of(t.localScale());
            case TweenProperty::Rotation:
                return TweenValue::Of(t.localEulerAngles().z);
            default:
                return TweenValue::Of(t.localEulerAngles());
        }
    };
    auto set = [p](Object& obj, const TweenValue& v) {
        Transform& t = obj.transform();
        switch (p) {
            case TweenProperty::LocalPosition:
                t.SetLocalPosition(v.AsVec3());
                break;
            case TweenProperty::Position:
                t.SetPosition(v.AsVec3());
                break;
            case TweenProperty::LocalScale:
                t.SetLocalScale(v.AsVec3());
                break;
            case TweenProperty::Rotation: {
                // The value has a single channel, so x and y are read back and kept: 90 written
                // over (0, 180, 10) gives (0, 180, 90).
                Vec3 e = t.localEulerAngles();
                t.SetLocalEulerAngles({e.x, e.y, v.AsFloat()});
                break;
            }
            default:
                t.SetLocalEulerAngles(v.AsVec3());
                break;
        }
    };
    return Bind<Object>(&o, o.Ref(), get, set);
}

// Every sprite renderer and graphic below an object with the alpha each had when the tween
// was made; the tween's value multiplies those.
PropertyAccessor SubtreeAlphaAccessor(Object& o) {
    // Each entry fills one of the two references and leaves the other empty, so the setter can try
    // both. The list is fixed when the accessor is made: children added later are not faded.
    struct Member {
        WeakRef<render::SpriteRenderer> sprite;
        WeakRef<ui::Graphic> graphic;
        float base;
    };
    auto members = std::make_shared<std::vector<Member>>();
    for (auto* s : o.GetComponentsInChildren<render::SpriteRenderer>(true)) {
        members->push_back({s->Ref<render::SpriteRenderer>(), {}, s->alpha()});
    }
    for (auto* g : o.GetComponentsInChildren<ui::Graphic>(true)) {
        members->push_back({{}, g->Ref<ui::Graphic>(), g->alpha()});
    }
    // A subtree has no single alpha to read, so get answers the last factor written, starting at
    // 1. It is held by shared pointer so that get, set and copies of the accessor see the same
    // number.
    auto factor = std::make_shared<float>(1.0f);
    WeakRef<Object> ref = o.Ref();
    PropertyAccessor a;
    a.alive = [ref] { return ref.get() != nullptr; };
    a.get = [factor] { return TweenValue::Of(*factor); };
    a.set = [factor, members](const TweenValue& v) {
        *factor = v.AsFloat();
        // Multiplies the stored base and not the current alpha, so repeated writes do not
        // compound: a base of 0.8 gets 0.4 at factor 0.5 and 0.8 again at factor 1. Members that
        // have died are skipped one by one, while alive follows the root object alone.
        for (const Member& m : *members) {
            if (auto* s = m.sprite.get()) s->SetAlpha(m.base * *factor);
            if (auto* g = m.graphic.get()) g->SetAlpha(m.base * *factor);
        }
    };
    return a;
}

}  // namespace

PropertyAccessor MakeAccessor(Object& o, TweenProperty p) {
    switch (p) {
        case TweenProperty::LocalPosition:
        case TweenProperty::Position:
        case TweenProperty::LocalScale:
        case TweenProperty::Rotation:
        case TweenProperty::LocalEulerAngles:
            return TransformAccessor(o, p);
        case TweenProperty::AnchoredPosition: {
            // May be null; Bind then returns an empty accessor, and the conditional below keeps
            // Ref from being called on a null pointer.
            auto* rt = o.GetComponent<ui::RectTransform>();
            return Bind<ui::RectTransform>(
                rt, rt ? rt->Ref<ui::RectTransform>() : WeakRef<ui::RectTransform>(),
                [](ui::RectTransform& r) { return TweenValue::Of(r.anchoredPosition()); },
                [](ui::RectTransform& r, const TweenValue& v) {
                    r.SetAnchoredPosition(v.AsVec2());
                });
        }
        case TweenProperty::Alpha: {
            // The group is tried first. Without one, control falls into the Color case, which
            // searches the same components for both properties.
            if (auto* group = o.GetComponent<ui::CanvasGroup>()) {
                return Bind<ui::CanvasGroup>(
                    group, group->Ref<ui::CanvasGroup>(),
                    [](ui::CanvasGroup& g) { return TweenValue::Of(g.alpha()); },
                    [](ui::CanvasGroup& g, const TweenValue& v) { g.SetAlpha(v.AsFloat()); });
            }
            [[fallthrough]];
        }
        case TweenProperty::Color: {
            // Tells the two properties apart after the fallthrough. The lambdas copy it, since
            // they run long after this function has returned.
            const bool alphaOnly = p == TweenProperty::Alpha;
            if (auto* g = o.GetComponent<ui::Graphic>()) {
                return Bind<ui::Graphic>(
                    g, g->Ref<ui::Graphic>(),
                    [alphaOnly](ui::Graphic& x) {
                        return alphaOnly ? TweenValue::Of(x.alpha()) : TweenValue::Of(x.color());
                    },
                    [alphaOnly](ui::Graphic& x, const TweenValue& v) {
                        if (alphaOnly) {
                            x.SetAlpha(v.AsFloat());
                        } else {
                            x.SetColor(v.AsColor());
                        }
                    });
            }
            if (auto* s = o.GetComponent<render::SpriteRenderer>()) {
                return Bind<render::SpriteRenderer>(
                    s, s->Ref<render::SpriteRenderer>(),
                    [alphaOnly](render::SpriteRenderer& x) {
                        return alphaOnly ? TweenValue::Of(x.alpha()) : TweenValue::Of(x.color());
                    },
                    [alphaOnly](render::SpriteRenderer& x, const TweenValue& v) {
                        if (alphaOnly) {
                            x.SetAlpha(v.AsFloat());
                        } else {
                            x.SetColor(v.AsColor());
                        }
                    });
            }
            return {};
        }
        case TweenProperty::SubtreeAlpha:
            return SubtreeAlphaAccessor(o);
    }
    return {};
}

// Calling an empty accessor's get would throw, hence the test; the answer is then a one-channel
// zero. SubtreeAlpha answers 1 here, as each new accessor starts its factor there.
TweenValue CurrentValue(Object& object, TweenProperty property) {
    PropertyAccessor a = MakeAccessor(object, property);
    return a ? a.get() : TweenValue{};
}

}  // namespace engine::anim
