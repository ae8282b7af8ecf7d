/*
 * Checks when save requests turn into saves: batched, serialized on a thread, held until the end
 * of the frame, or set off by a pause, the quit or a change of value. The recorded events tell how
 * many saves began and in what order, the answers tell that requests were served, and a new Start
 * tells what had reached the disk. Tests step the frames themselves, while Await also gives worker
 * threads real time to finish.
 */
#include "data/data_fixture.h"

namespace gb::Vorlen::Data {
namespace {

/// A component of the scene that acts as it hears of a pause, or of the quit.
class Hearing final : public Component {
 public:
  explicit Hearing(std::function<void(bool)> act) : act_(std::move(act)) {}

 private:
  void OnPause(bool paused) override { act_(paused); }
  // The quit is passed on as true, like the start of a pause, so an action that ignores false
  // covers both.
  void OnQuit() override { act_(true); }

  std::function<void(bool)> act_;
};

class BatcherTest : public DataTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    node.saveRequestBatcherTypeName = GetParam();
    // Only Local is batched; Other goes on saving at once, which shows the difference in SaveAll.
    Local().enableSaveBatching = true;
    Local().saveBatchingDuration = 0.5f;
    Start();
    Set("gold", 1);
  }
};

INSTANTIATE_TEST_SUITE_P(Both, BatcherTest,
                         testing::Values("TaskSaveRequestBatcher",
                                         "FrameRoutineSaveRequestBatcher"));

TEST_P(BatcherTest, RequestsWithinTheBatchTimeBecomeOneSave) {
  Service().Save("Local", answers.Callback());
  Service().SaveProperty("gold", answers.Callback());
  RunFor(0.4);
  // At 0.4 s the batch is still open, so SaveAll saves Other at once and joins the batch for
  // Local. The time counts from the first request: the batch ends at 0.5 s, within the next 0.2 s,
  // and not at 0.9 s.
  Service().SaveAll(answers.Callback());
  EXPECT_THAT(events, ElementsAre("save Other"));
  RunFor(0.2);
  EXPECT_THAT(events, ElementsAre("save Other", "save Local"));
  EXPECT_THAT(answers.results, ElementsAre(true, true, true));
}

TEST_P(BatcherTest, AnImmediateRequestEndsTheBatchAndItsTimer) {
  Service().Save("Local", answers.Callback());
  RunFor(0.4);
  Service().SaveImmediately("Local", answers.Callback());
  EXPECT_THAT(answers.results, ElementsAre(true, true));
  Service().Save("Local");
  // The new batch began at 0.4 s and would end at 0.9 s. A timer left over from the first one
  // would fire at 0.5 s, inside this run, and add a second save.
  RunFor(0.3);
  EXPECT_THAT(events, ElementsAre("save Local"));
}

TEST_P(BatcherTest, StoppingSavesWhatIsQueued) {
  Service().SaveProperty("gold", answers.Callback());
  // No time has passed for the batch, so it is the stop that has to carry out the request and
  // answer it.
  ASSERT_TRUE(RestartCore());
  EXPECT_THAT(answers.results, ElementsAre(true));
  EXPECT_EQ(Value("gold"), 1);
}

/// The parameter tells whether each property is stored alone.
class ThreadedSaveTest : public DataTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Local().serializeOnThread = true;
    if (GetParam()) {
      StorePerProperty(Local(), SerializationFormat::Binary);
    }
    Start();
    Set("gold", 1);
    Set("keys", 1);
    Service().Save("Local", answers.Callback());
    // No answer yet means that the save is still under way, so each test begins in the middle of
    // it with gold of 1 already taken.
    ASSERT_TRUE(answers.results.empty());
  }

  void FinishAndRestart() {
    Await(answers, 2);
    // Further frames give a late write or a surplus answer the chance to show before the restart.
    Step(5);
    EXPECT_THAT(answers.results, ElementsAre(true, true));
    Start();
  }
};

INSTANTIATE_TEST_SUITE_P(Both, ThreadedSaveTest, testing::Bool());

TEST_P(ThreadedSaveTest, ASecondSaveWaitsForIt) {
  Set("gold", 2);
  Service().Save("Local", answers.Callback());
  // The second save has not begun. It carries the newer value, so it has to write after the first.
  EXPECT_EQ(events.size(), 1u);
  FinishAndRestart();
  EXPECT_EQ(Value("gold"), 2);
}

TEST_P(ThreadedSaveTest, NeverUndoesASaveThatOvertookIt) {
  Set("gold", 2);
  // Does not wait for the running save, which still holds 1 and must not write it over the 2 when
  // its thread is done. Both requests are answered with true all the same.
  Service().SaveImmediately("Local", answers.Callback());
  FinishAndRestart();
  EXPECT_EQ(Value("gold"), 2);
}

TEST_P(ThreadedSaveTest, LosesNothingWhenOnePropertyOvertakesIt) {
  Set("gold", 2);
  // Where properties are stored alone, this writes gold only. The value of keys is then in the
  // overtaken save alone, so that save can be neither dropped as a whole nor written as a whole.
  Service().SavePropertyImmediately("gold", answers.Callback());
  FinishAndRestart();
  EXPECT_EQ(Value("gold"), 2);
  EXPECT_EQ(Value("keys"), 1);
}

TEST_P(ThreadedSaveTest, NeverUndoesAClear) {
  // The running save still holds gold and must not bring it back after the clear.
  Service().Clear("Local", answers.Callback());
  FinishAndRestart();
  EXPECT_EQ(Value("gold"), std::nullopt);
}

TEST_P(ThreadedSaveTest, ARequestQueuedDuringAMoveIsCarriedOut) {
  // Lets the save from SetUp finish, so the move is the first thing under way. Its answer and the
  // three that follow make four.
  Await(answers, 1);
  Service().MoveProperties("Local", "Other", answers.Callback());
  Service().Save("Other", answers.Callback());
  Service().SaveAll(answers.Callback());
  Await(answers, 4);
  Step(5);
  EXPECT_EQ(answers.results, std::vector(4, true));
}

using FrameEndSaveTest = DataTest;

// The steps of one decision reach the disk together or not at all, however many saves they ask for.
TEST_F(FrameEndSaveTest, TheSavesAskedForInAFrameAreOneSaveAtItsEnd) {
  Other().savingMode = SavingMode::ManualOnly;
  Start();
  Set("gold", 1);
  Service().SaveAtEndOfFrame("Local", answers.Callback());
  Set("level", 1);
  Service().SaveAtEndOfFrame("Local", answers.Callback());
  Service().SaveAtEndOfFrame("Other");
  EXPECT_TRUE(events.empty());
  // Acts as a kill before the frame has ended: the waiting requests are lost, and no part of the
  // decision is on the disk.
  Start();
  EXPECT_EQ(Value("gold"), std::nullopt);

  Set("gold", 1);
  Service().SaveAtEndOfFrame("Local", answers.Callback());
  Set("level", 1);
  Service().SaveAtEndOfFrame("Local", answers.Callback());
  // An explicit request is served even for a container that is otherwise saved only by hand.
  Service().SaveAtEndOfFrame("Other");
  Step(1);
  EXPECT_THAT(events, ElementsAre("save Local", "save Other"));
  // Four requests were made for Local, but the first two went down with the earlier core and are
  // not answered.
  EXPECT_THAT(answers.results, ElementsAre(true, true));
  // A further frame shows that the requests are used up and do not save again.
  Step(1);
  EXPECT_EQ(events.size(), 2u);
  Start();
  EXPECT_EQ(Value("gold"), 1);
  EXPECT_EQ(Value("level"), 1);
}

// What a component asks for as it hears of a pause or the quit has no later frame to wait for, and
// neither has what waits when the service stops.
TEST_F(FrameEndSaveTest, APauseTheQuitAndTheStopSaveWhatWaits) {
  Other().savingMode = SavingMode::ManualOnly;
  // With both containers on manual, the automatic saves of a pause or the quit cannot hide a
  // request that was missed.
  Local().savingMode = SavingMode::ManualOnly;
  // The value is set and the save asked for while the event is being heard, so the service has to
  // save what waits after the components have had their turn.
  const auto askAs = [](const char* what) {
    return [what](bool hears) {
      if (hears) {
        Set(what, 1, "Other");
        Service().SaveAtEndOfFrame("Other");
      }
    };
  };
  for (const char* stop : {"pause", "quit", "stop"}) {
    SCOPED_TRACE(stop);
    Start();
    const std::string key(stop);
    if (key == "pause") {
      world.Root().Add<Hearing>(askAs("pause"));
      world.SetPaused(true);
    } else if (key == "quit") {
      world.Root().Add<Hearing>(askAs("quit"));
      world.Quit();
    } else {
      // No component is involved here; the request simply waits for a frame that never ends, and
      // the restart has to save it.
      askAs("stop")(true);
      ASSERT_TRUE(RestartCore());
    }
    Start();
    EXPECT_EQ(Value(key), 1);
  }
}

using AutomaticSaveTest = DataTest;

TEST_F(AutomaticSaveTest, PauseAndQuitSaveAllButTheManualContainers) {
  // The quit leaves no later frame for a threaded save, so the data has to be on the disk by the
  // time Quit returns.
  Local().serializeOnThread = true;
  Other().savingMode = SavingMode::ManualOnly;
  Start();
  world.SetPaused(true);
  world.SetPaused(false);
  Set("gold", 2);
  world.Quit();
  // One save from the pause and one from the quit; resuming adds none.
  EXPECT_THAT(events, ElementsAre("save Local", "save Local"));
  Start();
  EXPECT_EQ(Value("gold"), 2);
}

TEST_F(AutomaticSaveTest, AnAggressiveContainerSavesEveryCreationAndChange) {
  Local().savingMode = SavingMode::Aggresive;
  Start();
  // Nothing asks for a save here, so reading 1 after the start shows that the creation alone was
  // saved.
  Service().GetProperty<int>("gold", 1);
  Start();
  EXPECT_EQ(Value("gold"), 1);

  // Subscribed after the second start, so the creation of gold above is not among the events.
  Record(Service().WillSaveProperty, "");
  Set("gold", 2);
  // Setting the same value is no change and saves nothing. Other is not aggressive and a temporary
  // property is not stored, so the next two lines add no event either.
  Set("gold", 2);
  Set("elsewhere", 2, "Other");
  Service().GetTemporaryProperty<int>("temporary")->SetValue(1);
  const Property<int> removed = Service().GetProperty<int>("removed");
  Service().DeletePropertyWithoutSave("removed");
  // The caller still has the holder, but a deleted property no longer saves its changes. The one
  // event for "removed" comes from its creation.
  removed->SetValue(1);
  EXPECT_THAT(events, ElementsAre("gold", "removed"));
  Start();
  EXPECT_EQ(Value("gold"), 2);
}

TEST_F(AutomaticSaveTest, FollowsAPatchOfTheSavingModes) {
  Start();
  // The patch addresses Local by its index, 0, and has to take effect in the running service,
  // without a restart.
  Core::Config().Update(*Json::GetPropertyTreeFromJson(
      R"({"data": {"dataContainers": {"0": {"savingMode": "ManualOnly"}}}})"));
  world.SetPaused(true);
  EXPECT_THAT(events, ElementsAre("save Other"));
}

}  // namespace
}  // namespace gb::Vorlen::Data
