/*
 * Indexes stages by identifier and answers questions about the story by following the identifiers
 * each stage names. Every walk takes its edges from Successors, so a new stage type needs handling
 * there and in IsEnd. The graph holds pointers into the vector it was built from, which must
 * outlive it and not reallocate. Results follow that vector's order.
 */
#include "expeditions/EventGraph.h"

#include <algorithm>
#include <unordered_set>

namespace drift {

EventGraph::EventGraph(const std::vector<EventStage>& stages) {
    for (const EventStage& s : stages)
        if (byId_.emplace(s.stageID, &s).second) order_.push_back(&s);
}

std::vector<std::string> EventGraph::Successors(const EventStage& stage) {
    std::vector<std::string> out;
    switch (stage.stageType) {
        case EventStageType::Default:
            for (const EventOption& o : stage.eventOptions) out.insert(out.end(), o.stageIDs.begin(), o.stageIDs.end());
            break;
        case EventStageType::Branch:
            // Only the first option's candidates count for a branch; further options are ignored
            // here.
            if (!stage.eventOptions.empty()) out = stage.eventOptions.front().stageIDs;
            break;
        case EventStageType::Challenge:
            out = {stage.winStage, stage.loseStage, stage.exitStage};
            break;
        default:
            break;
    }
    return out;
}

bool EventGraph::IsEnd(const EventStage& stage) {
    return stage.stageType == EventStageType::Win || stage.stageType == EventStageType::Lose ||
           stage.stageType == EventStageType::Exit;
}

const EventStage* EventGraph::Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<std::string> EventGraph::Dangling() const {
    std::vector<std::string> out;
    for (const EventStage* s : order_)
        for (const std::string& next : Successors(*s))
            if (!Find(next) && std::find(out.begin(), out.end(), next) == out.end()) out.push_back(next);
    return out;
}

std::vector<std::string> EventGraph::StartStages() const {
    std::vector<std::string> out;
    for (const EventStage* s : order_)
        if (s->isStartStage && s->stageType == EventStageType::Default) out.push_back(s->stageID);
    return out;
}

std::vector<std::string> EventGraph::Unreachable() const {
    std::unordered_set<std::string> seen;
    std::vector<std::string> todo = StartStages();
    while (!todo.empty()) {
        const std::string id = todo.back();
        todo.pop_back();
        const EventStage* s = Find(id);
        // An identifier without a stage is skipped, and one already seen is not expanded again,
        // which ends the walk on loops.
        if (!s || !seen.insert(id).second) continue;
        for (const std::string& next : Successors(*s)) todo.push_back(next);
    }
    std::vector<std::string> out;
    for (const EventStage* s : order_)
        if (!seen.count(s->stageID)) out.push_back(s->stageID);
    return out;
}

std::vector<std::string> EventGraph::WithoutEnd() const {
    // Grow the set of stages that can end from the ends backwards until nothing changes.
    std::unordered_set<std::string> ends;
    for (const EventStage* s : order_)
        if (IsEnd(*s)) ends.insert(s->stageID);
    // Stages listed before their successors need further passes: for A to B to Win in that order,
    // the first pass adds B, the second A, and the third changes nothing and stops.
    for (bool grew = true; grew;) {
        grew = false;
        for (const EventStage* s : order_) {
            if (ends.count(s->stageID)) continue;
            for (const std::string& next : Successors(*s))
                if (ends.count(next)) {
                    ends.insert(s->stageID);
                    grew = true;
                    break;
                }
        }
    }
    std::vector<std::string> out;
    for (const EventStage* s : order_)
        if (!ends.count(s->stageID)) out.push_back(s->stageID);
    return out;
}

// -1 when no end is reached from here without going round a loop.
int EventGraph::DepthFrom(const std::string& id, std::vector<std::string>& path) const {
    const EventStage* s = Find(id);
    if (!s || std::find(path.begin(), path.end(), id) != path.end()) return -1;
    if (IsEnd(*s)) return 0;
    // The path holds only the ancestors of the current stage; popping it afterwards lets sibling
    // routes pass through the same stage.
    path.push_back(id);
    int best = -1;
    for (const std::string& next : Successors(*s)) best = std::max(best, DepthFrom(next, path));
    path.pop_back();
    if (best < 0) return -1;
    // A branch adds nothing, since it is not a decision: Default to Branch to Challenge to Win
    // gives 2.
    const bool decision = s->stageType == EventStageType::Default || s->stageType == EventStageType::Challenge;
    return best + (decision ? 1 : 0);
}

int EventGraph::Depth(const std::string& stageID) const {
    std::vector<std::string> path;
    // Turns the -1 for no reachable end into 0, the same value an end stage gives.
    return std::max(0, DepthFrom(stageID, path));
}

}  // namespace drift
