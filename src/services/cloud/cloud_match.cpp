/*
 * Keeps a local copy of a match's state and updates it from two sources: answers to the gamer's
 * own requests, and messages about the match. Both pass through `TakeState`, which ignores older
 * revisions, before the callback or listener runs, so that code already sees the merged data.
 */
#include "services/cloud/cloud_match.h"

#include "services/cloud/gamer.h"

namespace {

CloudAnswer HandlerOf(const CloudMatch::Listener& listener, const std::string& type) {
    if (type == "match.join") {
        return listener.onJoin;
    }
    if (type == "match.move") {
        return listener.onMove;
    }
    if (type == "match.leave") {
        return listener.onLeave;
    }
    return type == "match.finish" ? listener.onFinish : nullptr;
}

}  // namespace

CloudMatch::CloudMatch(std::shared_ptr<Gamer> gamer, Bundle data)
    : gamer(std::move(gamer)), data(std::move(data)) {}

std::string CloudMatch::Id() const {
    return data["_id"].AsString();
}

void CloudMatch::Listen(Listener newListener) {
    listener = std::move(newListener);
}

void CloudMatch::PostMove(const Bundle& move, const Bundle& globalState, CloudAnswer onAnswer,
                          CloudFailure onFailure) {
    Send("match.move", Bundle::Of({{"move", move}, {"globalState", globalState}}),
         std::move(onAnswer), std::move(onFailure));
}

void CloudMatch::Leave(CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("match.leave", {}, std::move(onAnswer), std::move(onFailure));
}

void CloudMatch::Finish(CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("match.finish", {}, std::move(onAnswer), std::move(onFailure));
}

void CloudMatch::Send(const std::string& operation, Bundle arguments, CloudAnswer onAnswer,
                      CloudFailure onFailure) {
    // Holds the match alive until the answer comes. `shared_from_this` needs the match to be owned
    // by a `shared_ptr`, or it throws.
    auto takeAnswer = [self = shared_from_this(),
                       onAnswer = std::move(onAnswer)](const Bundle& answer) {
        self->TakeState(answer["state"]);
        if (onAnswer) {
            onAnswer(answer);
        }
    };
    gamer->Send(operation, arguments.Set("matchID", Id()), takeAnswer, std::move(onFailure));
}

void CloudMatch::TakeState(const Bundle& state) {
    // Answers overtake messages, which wait for the next poll, so a state may come late.
    if (state["revision"].AsInt() < data["revision"].AsInt()) {
        return;
    }
    // Merges member by member, so what the state leaves out is kept. With revision 7 held, a state
    // at 5 does not get here, while 7 or 8 does.
    for (const auto& [key, member] : state.AsObject()) {
        data.Set(key, member);
    }
}

void CloudMatch::Receive(const Bundle& message) {
    const Bundle& state = message["state"];
    if (state["_id"] != data["_id"]) {
        return;
    }
    TakeState(state);
    // A copy, so a handler may call `Listen` while it runs. It is called even when `TakeState`
    // found the state too old; an unknown type has no handler.
    if (const CloudAnswer handler = HandlerOf(listener, message["type"].AsString())) {
        handler(message);
    }
}
