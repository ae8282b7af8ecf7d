#pragma once

#include "data/saving/save_request_batcher.h"

namespace gb::Vorlen::Data {

/// Times a batch with a delay of whole milliseconds.
class TaskSaveRequestBatcher final : public SaveRequestBatcher {
 public:
  static void Describe(TypeBuilder<TaskSaveRequestBatcher>& type) {
    type.Name("TaskSaveRequestBatcher", "Data").Bases<SaveRequestBatcher>();
  }

 private:
  Action BeginBatch(float seconds, Action elapsed) override;
};

/// Times a batch with a routine of the component host.
class FrameRoutineSaveRequestBatcher final : public SaveRequestBatcher {
 public:
  static void Describe(TypeBuilder<FrameRoutineSaveRequestBatcher>& type) {
    type.Name("FrameRoutineSaveRequestBatcher", "Data").Bases<SaveRequestBatcher>();
  }

 private:
  Action BeginBatch(float seconds, Action elapsed) override;
};

}  // namespace gb::Vorlen::Data
