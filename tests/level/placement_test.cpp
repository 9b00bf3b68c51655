// Placing pieces with touches: taking them from the slots, snapping, moving, turning, returning
// them, restoring them from the retry snapshot, and their drawing order.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/attachment.h"
#include "level/screen/halted_object_selector.h"
#include "level/screen/inventory_item.h"
#include "level/parts/piece_templates.h"
#include "level/screen/level_ui.h"
#include "level/parts/platform.h"
#include "level/screen/run_controls.h"
#include "level/screen/selector.h"
#include "level/parts/two_sided_switch.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

using engine::Vec2;

// Three points in a row, two switches and a redirector to place; the marble far away.
LevelFile ThreePoints() {
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Part("Ball", -1.2f, 1.9f));
    f.initialTwoSidedSwitchCount = 2;
    f.initialRedirectorCount = 1;
    f.piecesToUseGoal = 1;
    // The points are listed from left to right, 0.8 apart, and the tests use that order as the
    // index: 0 is the left one, 1 the middle, 2 the right.
    f.attachments = {{-0.8f, 0.0f}, {0.0f, 0.0f}, {0.8f, 0.0f}};
    return f;
}

// Slot and SlotCenter work through the screen pointer, so BuildWithScreen has to run before them.
// Point and PieceOn look in the current world instead and also work after a scene was loaded
// directly.
class PlacementTest : public LevelFixture {
protected:
    LevelState& BuildWithScreen(const LevelFile& f = ThreePoints()) {
        LevelState& s = Build(f, true, true);
        screen = dynamic_cast<LevelUI*>(&s.GetLevelScreen());
        // ASSERT_NE returns without a value and so cannot stand in a function that returns a
        // reference, hence EXPECT_NE.
        EXPECT_NE(screen, nullptr);
        return s;
    }
    // Gives null when no slot offers this kind. SlotCenter uses the result without checking, so
    // pass it only kinds that the level has a slot for.
    InventoryItem* Slot(const std::string& kind) {
        for (InventoryItem* item : screen->inventorySlots) {
            if (item->trackComponentInventoryName == kind) return item;
        }
        return nullptr;
    }
    Vec2 SlotCenter(const std::string& kind) {
        return Slot(kind)->GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
    }
    // The index is the child order below the "Attachments" object. The lookup is made anew on each
    // call, so no pointer is kept across a scene load.
    Attachment* Point(int index) {
        return runtime->world()
            .FindByName("Attachments")
            ->GetChild(static_cast<std::size_t>(index))
            ->GetComponent<Attachment>();
    }
    Vec2 PointScreen(LevelState& s, int index) {
        return ScreenOf(s, Point(index)->transform().position().xy());
    }
    // A finger that goes down at `from`, moves there in steps and lifts.
    void Drag(Vec2 from, Vec2 to, int steps = 8) {
        TouchDown(from);
        // The last step is already at `to`, so the finger lifts where it rests. With 8 steps the
        // first move covers one eighth of the way.
        for (int i = 1; i <= steps; ++i)
            TouchMove(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        TouchUp(to);
        Frames(1);
    }
    // Asks every piece in the world whether it is bound to the point; null means that none is.
    TrackComponent* PieceOn(int index) {
        for (TrackComponent* piece : runtime->world().FindObjectsOfType<TrackComponent>()) {
            if (piece->IsBoundToAttachment(Point(index))) return piece;
        }
        return nullptr;
    }
    // This reads whether the sprite is drawn, which is separate from whether the marker object is
    // active.
    bool MarkerDrawn(int index) {
        auto* marker = Point(index)->target->GetComponent<engine::render::SpriteRenderer>();
        return marker->enabled();
    }
    LevelUI* screen = nullptr;
};

TEST_F(PlacementTest, TheLastPieceOutOfItsSlotDimsItAndComesBackWhenDroppedAside) {
    LevelState& s = BuildWithScreen();
    InventoryItem* slot = Slot("Redirector");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->countText->text(), "x 1");
    EXPECT_FLOAT_EQ(slot->countText->color().a, InventoryItem::ALPHA_ENABLED);

    Vec2 from = SlotCenter("Redirector");
    Vec2 aside = ScreenOf(s, {0.0f, 1.2f});  // no point near
    TouchDown(from);
    // The sixth move reaches `aside` and the finger stays down, so the checks that follow see the
    // piece while it is carried.
    for (int i = 1; i <= 6; ++i) TouchMove(Vec2::Lerp(from, aside, i / 6.0f));
    // Carried: one piece out, the slot dimmed.
    EXPECT_EQ(s.GetInventory().GetInventoryCount("Redirector"), 0);
    EXPECT_EQ(slot->countText->text(), "x 0");
    EXPECT_FLOAT_EQ(slot->countText->color().a, InventoryItem::ALPHA_DISABLED);
    // The carried piece is a real object in the world, and the only one of its type, since nothing
    // has been placed yet.
    EXPECT_EQ(runtime->world().FindObjectsOfType<TrackComponent>().size(), 1u);
    EXPECT_EQ(SoundLog::Count("componentPickup"), 1);

    TouchUp(aside);
    // After the drop the piece goes back into the count and its object leaves the world. Both must
    // happen, or a piece would be lost or doubled.
    Frames(2);
    EXPECT_EQ(s.GetInventory().GetInventoryCount("Redirector"), 1);
    EXPECT_EQ(slot->countText->text(), "x 1");
    EXPECT_FLOAT_EQ(slot->countText->color().a, InventoryItem::ALPHA_ENABLED);
    EXPECT_TRUE(runtime->world().FindObjectsOfType<TrackComponent>().empty());
    EXPECT_EQ(SoundLog::Count("componentDrop"), 1);
    EXPECT_FALSE(screen->selector->ObjectIsSelected());
}

TEST_F(PlacementTest, MovingAPlacedPieceFreesItsPointAndPassesOccupiedOnes) {
    LevelState& s = BuildWithScreen();
    Drag(SlotCenter("Switch.TwoSided"), PointScreen(s, 0));
    Drag(SlotCenter("Switch.TwoSided"), PointScreen(s, 1));
    // The pointers are kept to show later that the same object was moved, not replaced by a new
    // one.
    TrackComponent* first = PieceOn(0);
    TrackComponent* second = PieceOn(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(MarkerDrawn(0));
    EXPECT_EQ(SoundLog::Count("componentBind"), 2);

    // The first piece is carried across the second one's point to the free third point.
    Drag(PointScreen(s, 0), PointScreen(s, 2), 16);
    // Sixteen steps over 1.6 units move the finger 0.1 at a time, so the eighth lies right on the
    // occupied middle point. The carried piece must neither bind there nor push the other one out.
    EXPECT_EQ(PieceOn(2), first);
    EXPECT_EQ(PieceOn(1), second);
    EXPECT_FALSE(Point(0)->IsOcccupied());
    EXPECT_TRUE(MarkerDrawn(0));
    EXPECT_TRUE(Point(1)->IsOcccupied());
    EXPECT_TRUE(Point(2)->IsOcccupied());
    // Exact equality is meant: a bound piece takes the position of its point, not the place where
    // the finger lifted.
    EXPECT_EQ(second->transform().position().xy(), Point(1)->transform().position().xy());
    EXPECT_EQ(first->transform().position().xy(), Point(2)->transform().position().xy());
    // Both switches are still on the board. Moving one from point to point does not pass through
    // the inventory.
    EXPECT_EQ(s.GetInventory().GetInventoryCount("Switch.TwoSided"), 0);
}

TEST_F(PlacementTest, TheRotatorTurnsSwitchesAndIsNotOfferedForRedirectors) {
    LevelState& s = BuildWithScreen();
    Drag(SlotCenter("Switch.TwoSided"), PointScreen(s, 0));
    auto* piece = dynamic_cast<TwoSidedSwitch*>(PieceOn(0));
    ASSERT_NE(piece, nullptr);
    Selector* selector = screen->selector;
    // A piece stays selected after it is dropped on a point, and the rotator acts on the selected
    // piece.
    ASSERT_EQ(selector->GetSelectedObject(), piece);
    EXPECT_TRUE(selector->rotator->activeSelf());

    Vec2 rotator =
        selector->rotator->GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
    TouchDown(rotator);
    TouchUp(rotator);
    // The first tap takes the count from 0 to 1, which is the left position.
    EXPECT_EQ(piece->GetNumCycles(), 1);
    EXPECT_TRUE(piece->IsPointedLeft());
    EXPECT_NEAR(piece->transform().rotation(), piece->rotationAmount, 1e-3);
    TouchDown(rotator);
    TouchUp(rotator);
    // A switch has two positions, so the second tap brings the count back to 0 instead of on to 2.
    EXPECT_EQ(piece->GetNumCycles(), 0);
    EXPECT_FALSE(piece->IsPointedLeft());
    // Angles are read as positive, so a turn the other way shows as 360 minus the amount: 45
    // degrees would read 315.
    EXPECT_NEAR(piece->transform().rotation(), 360.0f - piece->rotationAmount, 1e-3);

    Drag(SlotCenter("Redirector"), PointScreen(s, 2));
    ASSERT_NE(PieceOn(2), nullptr);
    EXPECT_EQ(selector->GetSelectedObject(), PieceOn(2));
    // The selection has passed to the redirector, which hides the rotator although the switch is
    // still on the board.
    EXPECT_FALSE(selector->rotator->activeSelf());
}

TEST_F(PlacementTest, ATapOnAPlacedPieceSelectsItWithoutMovingIt) {
    LevelState& s = BuildWithScreen();
    Drag(SlotCenter("Switch.TwoSided"), PointScreen(s, 1));
    TrackComponent* piece = PieceOn(1);
    // A tap elsewhere deselects; a tap on the piece selects it again and leaves it in place.
    TouchDown(ScreenOf(s, {0.0f, -1.5f}));
    TouchUp(ScreenOf(s, {0.0f, -1.5f}));
    EXPECT_FALSE(screen->selector->ObjectIsSelected());
    // A little off the centre of the point, so a piece that followed the finger on a tap would be
    // out of place.
    Vec2 on = ScreenOf(s, {0.02f, 0.01f});
    TouchDown(on);
    // Touching a piece counts as dragging at once. The separate started-moving state is what tells
    // a tap from a real move.
    EXPECT_TRUE(Touches(s).IsDraggingPiece());
    EXPECT_FALSE(Touches(s).HasDraggingPieceStartedMoving());
    // The markers of free points stay hidden while a placed piece is only tapped.
    EXPECT_FALSE(Point(0)->target->activeSelf());
    TouchUp(on);
    EXPECT_EQ(screen->selector->GetSelectedObject(), piece);
    EXPECT_EQ(PieceOn(1), piece);
    EXPECT_FALSE(Touches(s).IsDraggingPiece());
}

TEST_F(PlacementTest, GoIsRefusedWhileAPieceIsCarried) {
    LevelState& s = BuildWithScreen();
    Vec2 from = SlotCenter("Switch.TwoSided");
    TouchDown(from);
    // The finger goes halfway first and then onto the point, and stays down so that the piece is
    // still in hand when Go is called.
    TouchMove(Vec2::Lerp(from, PointScreen(s, 0), 0.5f));
    TouchMove(PointScreen(s, 0));
    ASSERT_TRUE(screen->selector->IsDragging());
    // Go is called directly, not by a tap on the button, so the refusal has to come from the call
    // itself.
    screen->goButton->Go();
    EXPECT_FALSE(s.IsCurrentlyRunning());
    TouchUp(PointScreen(s, 0));
    // The same call succeeds once the piece is down, which shows that carrying was what held it
    // back.
    screen->goButton->Go();
    EXPECT_TRUE(s.IsCurrentlyRunning());
    EXPECT_FALSE(screen->goButton->button()->interactable());
}

TEST_F(PlacementTest, RestoredPiecesBindSilentlyAndTurnThemselvesAfterTheFirstFrame) {
    LevelFile f = ThreePoints();
    // The builder runs again for each of the three loads below, so it holds its own copy of the
    // level.
    runtime->scenes().Register(f.scene, [f](engine::World& w) {
        BuildLevelScene(w, f, LevelSceneOptions{true, false});
    });
    runtime->scenes().LoadSceneAsync(f.scene);
    Frames(3);
    LevelState* s = LevelState::Of(*runtime);
    // Each entry gives the point, the kind and the number of turns. The switch is placed with one
    // turn so that there is a rotation to restore.
    ASSERT_EQ(PlacePieces(*s, {{1, "Switch.TwoSided", 1}, {2, "Redirector", 0}}), 2);
    Frames(4);
    // The snapshot has to be taken while the world still holds the placed pieces, before the next
    // load replaces it.
    RetrySnapshot::Take(runtime->world());

    runtime->scenes().LoadSceneAsync(f.scene);
    Frames(1);  // the new scene is built at the end of this frame
    // Cleared after the build but before the frame that restores the pieces, so a bind sound made
    // by restoring would be counted.
    SoundLog::Clear();
    Frames(1);  // its first frame restores the pieces; after it the switch has turned
    // The load has replaced the level, so the state is fetched again; the earlier pointer belongs
    // to the old scene.
    s = LevelState::Of(*runtime);
    auto* turned = dynamic_cast<TwoSidedSwitch*>(PieceOn(1));
    ASSERT_NE(turned, nullptr);
    ASSERT_NE(PieceOn(2), nullptr);
    // No automatic turn is left over, while the cycle count below is 1: the saved turn was made
    // once and used up.
    EXPECT_EQ(turned->GetAutoCycle(), 0);
    EXPECT_TRUE(turned->IsPointedLeft());
    EXPECT_NEAR(turned->transform().rotation(), turned->rotationAmount, 1e-3);
    EXPECT_EQ(turned->GetNumCycles(), 1);
    EXPECT_EQ(SoundLog::Count("componentBind"), 0);
    // Restored pieces are taken out of the counts again: 2 switches less 1 leaves 1, and the
    // single redirector leaves 0.
    EXPECT_EQ(s->GetInventory().GetInventoryCount("Switch.TwoSided"), 1);
    EXPECT_EQ(s->GetInventory().GetInventoryCount("Redirector"), 0);
    // Consumed: a further load of the level starts empty.
    runtime->scenes().LoadSceneAsync(f.scene);
    Frames(3);
    EXPECT_TRUE(runtime->world().FindObjectsOfType<TrackComponent>().empty());
}

TEST_F(PlacementTest, CarriedPiecesDrawTenOrdersHigher) {
    Build(ThreePoints(), false);
    TrackComponent* piece =
        (*GetTrackComponentPrefabByInventoryName("Switch.TwoSided"))(runtime->world(), {0, 0});
    std::vector<engine::render::SpriteRenderer*> sprites;
    for (engine::Object* child : piece->object().children()) {
        sprites.push_back(child->GetComponent<engine::render::SpriteRenderer>());
    }
    ASSERT_GE(sprites.size(), 2u);
    // The two orders lie on either side of ten. Raising turns 5 into 15 but leaves 12 alone, while
    // lowering takes ten off both, giving 5 and 2. Down therefore does not undo up for a sprite
    // that was already above ten.
    sprites[0]->SetSortingOrder(5);
    sprites[1]->SetSortingOrder(12);
    piece->SetSortingOrderUp();
    EXPECT_EQ(sprites[0]->sortingOrder(), 15);
    EXPECT_EQ(sprites[1]->sortingOrder(), 12);
    piece->SetSortingOrderDown();
    EXPECT_EQ(sprites[0]->sortingOrder(), 5);
    EXPECT_EQ(sprites[1]->sortingOrder(), 2);
}

TEST(Inventory, UnknownNamesReadZeroAndAreAdded) {
    Inventory inventory;
    inventory.SetInventoryCount("Switch.TwoSided", 2);
    // Reading an unknown name gives 0 and also stores an entry for it, as the next check shows, so
    // a lookup can change the map.
    EXPECT_EQ(inventory.GetInventoryCount("Redirector"), 0);
    EXPECT_EQ(inventory.inventory().count("Redirector"), 1u);
    inventory.DecrementInventoryCount("Switch.TwoSided");
    inventory.IncrementInventoryCount("Redirector");
    // One switch is left of two and one redirector was added to none, so the total is 1 + 1 = 2.
    EXPECT_EQ(inventory.CurrentTotalInventoryCount(), 2);
}

TEST_F(PlacementTest, TheSideHandleKeepsItsObjectWithinLimitsAndPausingEndsTheDrag) {
    LevelFile f = Machines::Empty();
    f.parts.push_back(Machines::Part("Platform", 0.0f, 0.0f));
    LevelState& s = BuildWithScreen(f);
    Platform* paddle = runtime->world().FindObjectOfType<Platform>();
    paddle->useStartXConstraints = true;
    paddle->startXConstraints = {-1.0f, 1.0f};
    // The handle is made by hand below the selector canvas, with a rectangle and an image of its
    // own, so that the touches below have something to land on.
    engine::Object* handleObject =
        runtime->world().CreateObject("Handle", &screen->selectorCanvas->object());
    handleObject->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({200, 200});
    handleObject->AddComponent<engine::ui::Image>();
    auto* handle = handleObject->AddComponent<HaltedObjectSelector>();
    // The handle moves the object it is given here. The frame that follows lets it settle before
    // the touch begins.
    handle->SelectObject(paddle);
    Frames(1);

    Vec2 from = ScreenOf(s, {0.0f, 0.0f});
    TouchDown(from);
    // The finger ends at x = 2.5 and y = 0.3. The limits hold the platform at x = 1, and its
    // height stays 0 because the handle moves it sideways only.
    for (int i = 1; i <= 6; ++i) TouchMove(Vec2::Lerp(from, ScreenOf(s, {2.5f, 0.3f}), i / 6.0f));
    EXPECT_TRUE(handle->IsDragging());
    EXPECT_FLOAT_EQ(paddle->transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(paddle->transform().position().y, 0.0f);
    // The start position follows the limited value, not the finger.
    EXPECT_FLOAT_EQ(paddle->startX, 1.0f);
    // The game is paused with the finger still down, so it is the pause and not a lift that ends
    // the drag.
    Global().SetGamePaused(true);
    Frames(1);
    EXPECT_FALSE(handle->IsDragging());
    Global().SetGamePaused(false);
    // Lifting the finger leaves no touch open at the end of the test.
    TouchUp(ScreenOf(s, {2.5f, 0.3f}));
}

}  // namespace
}  // namespace level::test
