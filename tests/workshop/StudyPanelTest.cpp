/*
 * Checks the research page of the workshop: how its tree is laid out, when a research unlocks and
 * what starting one costs. SetUp opens the page through the bottom bar, and the helpers then reach
 * the page, its model and its items directly. Levels are changed in the model and announced by an
 * event, after which the items' locks and connectors are compared with the new state.
 */
#include "WorkshopWorld.h"

#include "core/EvtDispatcher.h"
#include "platform/Button.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/StudyPanel.h"
#include "ui/widgets/StudyItem.h"

// The bottom button named Shop is the one that opens StudyPanel. The helpers dereference the open
// page, so they are valid only after SetUp has succeeded. SetLevel writes the model before it
// triggers the event, so listeners read the new level; the id travels as an int inside std::any.
class StudyPanelTest : public WorkshopWorld {
protected:
    void SetUp() override {
        WorkshopWorld::SetUp();
        Click("MainPanel/Root/BottomRoot/Btns/Shop");
        Seconds(0.6f);
        ASSERT_TRUE(IsOpen("StudyPanel"));
    }
    StudyPanel& Page() const { return *UIRoot::Inst->Get<StudyPanel>(); }
    StudyModel& Study() const { return *DataContral::CurrentWorld().Study; }
    StudyItem& Node(int id) const { return *Page().ItemDictionary.at(id); }
    void SetLevel(int id, int lv) const {
        Study().SetLV(id, lv);
        EvtDispatcher::Trigger(Events::OnStudyItemRefresh, EvtParam{std::any(id)});
    }
};

TEST_F(StudyPanelTest, TheTreeHoldsEveryResearchWithTheFirstAtTheBottom) {
    const gc::Node* content = Page().ContentTra.Get();
    ASSERT_EQ(Study().ItemList.size(), 30u);
    EXPECT_EQ(content->ChildCount(), 18u) << "three row templates and five copies of each";
    EXPECT_EQ(Page().ItemDictionary.size(), 30u);
    const gc::Node* lastRow = content->Child(content->ChildCount() - 1);
    EXPECT_EQ(Node(1).node()->Parent(), lastRow);
    EXPECT_FALSE(Node(1).LineTra->ActiveSelf()) << "no prerequisite, no connector";
    EXPECT_EQ(Page().SelectID, 1) << "the first research not finished is selected";
}

TEST_F(StudyPanelTest, AResearchUnlocksWhenBothPrerequisitesAreFinished) {
    StudyItem& sixth = Node(6); // needs 1 and 5
    ASSERT_EQ(sixth.LineList.size(), 2u);
    // Levels count from zero, so a research is finished at MaxLv() - 1.
    const int top = Study().GetStudyItem(1)->MaxLv() - 1;
    struct Case {
        int first, fifth;
        bool unlocked;
        float line0, line1;
    };
    // One finished prerequisite fills its own connector but keeps the lock. The last row leaves
    // research 6 unlocked, which the selection below relies on.
    for (const Case c : {Case{0, 0, false, 0, 0}, Case{top, 0, false, 1, 0}, Case{top, top, true, 1, 1}}) {
        SetLevel(1, c.first);
        SetLevel(5, c.fifth);
        EXPECT_EQ(sixth.LockImg->ActiveSelf(), !c.unlocked) << c.first << " " << c.fifth;
        EXPECT_FLOAT_EQ(sixth.LineList[0]->Value(), c.line0);
        EXPECT_FLOAT_EQ(sixth.LineList[1]->Value(), c.line1);
    }
    sixth.Toggle->SetIsOn(true);
    EXPECT_EQ(Page().SelectID, 6);
    EXPECT_TRUE(Active("StudyPanel/Root/InfoRoot/Start"));
}

TEST_F(StudyPanelTest, StartingResearchPaysDiamondsOnlyWhenThereAreEnough) {
    const int price = Study().GetStudyItem(1)->Consume();
    SetWallet(0, static_cast<float>(price) - 1);
    EXPECT_FALSE(Page().StartBtn->Interactable());
    // Calling the callback directly goes round the disabled button, so the callback has to check
    // the price itself. A balance equal to the price is enough and ends at zero.
    Page().StartBtnCB();
    EXPECT_EQ(Study().GetLV(1), 0);

    SetWallet(0, static_cast<float>(price));
    EXPECT_TRUE(Page().StartBtn->Interactable());
    Click("StudyPanel/Root/InfoRoot/Start");
    EXPECT_EQ(Study().GetLV(1), 1);
    EXPECT_FLOAT_EQ(Diamonds(), 0);
    int bursts = 0;
    const gc::Node* root = Page().node()->Find("Root");
    // Inactive children are left out, so only bursts that are showing count.
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (root->Child(i)->Name() == "Study_UP" && root->Child(i)->ActiveSelf()) ++bursts;
    EXPECT_EQ(bursts, 2) << "one on the node, one on its enlarged copy";
}
