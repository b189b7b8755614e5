#pragma once
// The shape of a story as a graph of stages: which stages follow which, which are never reached from
// a start stage, from which no end (Win, Lose, Exit) can be reached, and how many decisions deep a
// start stage's story goes. Used by the content checks and their tests.
#include <string>
#include <unordered_map>
#include <vector>

#include "expeditions/EventStage.h"

namespace drift {

class EventGraph {
public:
    explicit EventGraph(const std::vector<EventStage>& stages);

    // The stages a stage may lead to (options, branch candidates, challenge outcomes), in order.
    static std::vector<std::string> Successors(const EventStage& stage);
    static bool IsEnd(const EventStage& stage);

    // Identifiers that successors name but no stage defines.
    std::vector<std::string> Dangling() const;
    // Stages no start stage leads to.
    std::vector<std::string> Unreachable() const;
    // Stages from which no end stage can be reached (a loop with no way out, or a dead end).
    std::vector<std::string> WithoutEnd() const;
    // The most decisions (Default and Challenge stages) on one loop-free path from the stage to an end
    // (0 when none ends).
    int Depth(const std::string& stageID) const;
    std::vector<std::string> StartStages() const;

private:
    const EventStage* Find(const std::string& id) const;
    int DepthFrom(const std::string& id, std::vector<std::string>& path) const;
    std::vector<const EventStage*> order_;
    std::unordered_map<std::string, const EventStage*> byId_;
};

}  // namespace drift
