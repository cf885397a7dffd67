/*
 * Turns what a logged-in player asks for into named requests, and brings back answers, matches and
 * messages. Calls go through `Send`, which adds the session taken from the login answer and hands
 * both callbacks to the transport. A `CloudGroup` gathers requests first, and `SendGroup` sends
 * them as a single one. Messages take another path: while a handler is set, `DispatchEvents` polls
 * the transport and gives each message to `Receive`, which passes it to the matches that
 * `AdoptMatch` registered and then to the handler.
 */
#include "services/cloud/gamer.h"

#include "engine/core/dates.h"
#include "engine/core/enum_names.h"
#include "engine/core/fault.h"
#include "services/cloud/cloud_match.h"
#include "services/cloud/cloud_transport.h"

namespace {
/// A tenth of a second: quick enough for a lobby, and it spares most frames the question.
constexpr int kFramesPerPoll = 6;
}  // namespace

// The operation name and argument keys repeat those of `Gamer::PostTransaction`, so a change to
// one must be made in the other too. The same holds for the two methods below.
CloudGroup& CloudGroup::PostTransaction(const Bundle& amounts, const std::string& description) {
    return Add("ledger.post", Bundle::Of({{"amounts", amounts}, {"description", description}}));
}

CloudGroup& CloudGroup::SetValue(const std::string& key, const Bundle& value) {
    return Add("values.write", Bundle::Of({{"key", key}, {"value", value}}));
}

CloudGroup& CloudGroup::RunBatch(const std::string& name, const Bundle& parameters) {
    return Add("batch." + name, parameters);
}

// The result refers into `groupAnswer`, so it must not outlive it. An index out of range gives a
// shared empty bundle instead: with two answers, 0 and 1 are found, while -1 and 2 give
// `kNothing`.
const Bundle& CloudGroup::AnswerOf(const Bundle& groupAnswer, int index) {
    static const Bundle kNothing;
    const Bundle::List& answers = groupAnswer["answers"].AsList();
    return index >= 0 && index < std::ssize(answers) ? answers[index] : kNothing;
}

// Appending fixes the index by which `AnswerOf` finds the answer later: the first call added is 0.
// Returning the group lets calls be chained.
CloudGroup& CloudGroup::Add(const std::string& operation, Bundle arguments) {
    requests.Add(Bundle::Of({{"operation", operation}, {"arguments", std::move(arguments)}}));
    return *this;
}

// A registration time that cannot be parsed becomes a default `DateTime` rather than failing the
// login, while the server time stays as text.
Gamer::Gamer(std::shared_ptr<CloudTransport> transport, const Bundle& loginAnswer)
    : transport(std::move(transport)),
      id(loginAnswer["gamer_id"].AsString()),
      secret(loginAnswer["gamer_secret"].AsString()),
      session(loginAnswer["session"].AsString()),
      network(loginAnswer["network"].AsString()),
      registerTime(Dates::Parse(loginAnswer["registerTime"].AsString()).value_or(DateTime())),
      serverTime(loginAnswer["servertime"].AsString()) {}

void Gamer::Convert(const std::string& network, const Bundle& credentials, CloudAnswer onAnswer,
                    CloudFailure onFailure) {
    Send("account.convert", Bundle::Of({{"network", network}, {"credentials", credentials}}),
         std::move(onAnswer), std::move(onFailure));
}

void Gamer::GetProfile(CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("profile.read", {}, std::move(onAnswer), std::move(onFailure));
}

void Gamer::SetProfile(const Bundle& changes, CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("profile.write", changes, std::move(onAnswer), std::move(onFailure));
}

// Sends the same operation as `GetValue`; leaving out "key" is what asks for the whole store.
void Gamer::GetValues(CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("values.read", {}, std::move(onAnswer), std::move(onFailure));
}

void Gamer::GetValue(const std::string& key, CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("values.read", Bundle::Of({{"key", key}}), std::move(onAnswer), std::move(onFailure));
}

void Gamer::SetValue(const std::string& key, const Bundle& value, CloudAnswer onAnswer,
                     CloudFailure onFailure) {
    Send("values.write", Bundle::Of({{"key", key}, {"value", value}}), std::move(onAnswer),
         std::move(onFailure));
}

void Gamer::RunBatch(const std::string& name, const Bundle& parameters, CloudAnswer onAnswer,
                     CloudFailure onFailure) {
    Send("batch." + name, parameters, std::move(onAnswer), std::move(onFailure));
}

// The group travels as one request, so the two callbacks serve it as a whole;
// `CloudGroup::AnswerOf` picks single answers out of the result.
void Gamer::SendGroup(const CloudGroup& group, CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("group", Bundle::Of({{"requests", group.requests}}), std::move(onAnswer),
         std::move(onFailure));
}

void Gamer::GetBalance(CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("ledger.balance", {}, std::move(onAnswer), std::move(onFailure));
}

void Gamer::PostTransaction(const Bundle& amounts, const std::string& description,
                            CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("ledger.post", Bundle::Of({{"amounts", amounts}, {"description", description}}),
         std::move(onAnswer), std::move(onFailure));
}

void Gamer::GetHistory(int limit, int offset, CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("ledger.history", Bundle::Of({{"limit", limit}, {"offset", offset}}), std::move(onAnswer),
         std::move(onFailure));
}

// The relationship is sent by its enumerator's name, so renaming an enumerator changes the
// request.
void Gamer::ChangeRelationship(const std::string& gamerId, Relationship relationship,
                               CloudAnswer onAnswer, CloudFailure onFailure) {
    Send("friends.change", Bundle::Of({{"gamer_id", gamerId}, {"status", EnumName(relationship)}}),
         std::move(onAnswer), std::move(onFailure));
}

// Leaves `framesUntilPoll` as it is, so a restarted loop goes on with the old countdown.
void Gamer::StartEventLoop(CloudAnswer handler) {
    onMessage = std::move(handler);
}

void Gamer::StopEventLoop() {
    onMessage = nullptr;
}

// Without a handler nothing is polled, so the adopted matches get no messages from here either.
void Gamer::DispatchEvents() {
    // The count starts at 0, so the first call with a handler polls at once. After that it is set
    // to 6: five calls bring it down to 1 and return, and the sixth reaches 0 and polls. The
    // handler is tested first, so a stopped loop does not count down.
    if (!onMessage || --framesUntilPoll > 0) {
        return;
    }
    framesUntilPoll = kFramesPerPoll;
    // A handler may drop the last outside reference to this gamer; this one keeps it alive until
    // the loop is done. The gamer must be owned by a `shared_ptr`, or `shared_from_this` throws.
    const std::shared_ptr<Gamer> keptAlive = shared_from_this();
    for (const Bundle& message : transport->TakeMessages(session)) {
        // If a handler stops the loop here, the messages already taken still go to the matches,
        // but no longer to the handler.
        Guard([&] { Receive(message); });
    }
}

void Gamer::SendEvent(const std::string& gamerId, const Bundle& event, CloudAnswer onAnswer,
                      CloudFailure onFailure) {
    Send("events.send", Bundle::Of({{"gamer_id", gamerId}, {"event", event}}), std::move(onAnswer),
         std::move(onFailure));
}

void Gamer::CreateMatch(int maxPlayers, const std::string& description, const Bundle& globalState,
                        OnMatch onMatch, CloudFailure onFailure) {
    const Bundle arguments = Bundle::Of(
        {{"maxPlayers", maxPlayers}, {"description", description}, {"globalState", globalState}});
    // On success the answer passes through `AdoptMatch`, which builds the match for `onMatch`; a
    // failure goes straight to `onFailure`.
    Send("match.create", arguments, AdoptMatch(std::move(onMatch)), std::move(onFailure));
}

void Gamer::JoinMatch(const std::string& matchId, OnMatch onMatch, CloudFailure onFailure) {
    Send("match.join", Bundle::Of({{"matchID", matchId}}), AdoptMatch(std::move(onMatch)),
         std::move(onFailure));
}

void Gamer::DismissInvitation(const std::string& matchId, CloudAnswer onAnswer,
                              CloudFailure onFailure) {
    Send("match.dismiss", Bundle::Of({{"matchID", matchId}}), std::move(onAnswer),
         std::move(onFailure));
}

// Sends each field of the filter, defaults included. With a `limit` of 10, an `offset` of 10 asks
// for the second page.
void Gamer::ListMatches(const MatchFilter& filter, CloudAnswer onAnswer, CloudFailure onFailure) {
    const Bundle arguments = Bundle::Of({{"participating", filter.participating},
                                         {"invited", filter.invited},
                                         {"finished", filter.finished},
                                         {"full", filter.full},
                                         {"limit", filter.limit},
                                         {"offset", filter.offset}});
    Send("match.list", arguments, std::move(onAnswer), std::move(onFailure));
}

// Being the one place where the session is added, it keeps the callers free of it.
void Gamer::Send(const std::string& operation, Bundle arguments, CloudAnswer onAnswer,
                 CloudFailure onFailure) const {
    transport->Send({operation, session, std::move(arguments)}, std::move(onAnswer),
                    std::move(onFailure));
}

// Wraps `onMatch` in a callback that builds a `CloudMatch` from the answer. The callback holds a
// strong reference, so the gamer lives at least as long as the pending request keeps it.
CloudAnswer Gamer::AdoptMatch(OnMatch onMatch) {
    return [self = shared_from_this(), onMatch = std::move(onMatch)](const Bundle& answer) {
        const auto match = std::make_shared<CloudMatch>(self, answer);
        // Matches that nobody holds any more are dropped here, so the list does not grow with each
        // match played.
        std::erase_if(self->matches, [](const auto& held) { return held.expired(); });
        // Registered before `onMatch` runs, so the match can already receive messages. The list
        // holds it weakly: whoever wants to keep the match must store the pointer passed to
        // `onMatch`.
        self->matches.push_back(match);
        if (onMatch) {
            onMatch(match);
        }
    };
}

void Gamer::Receive(const Bundle& message) {
    // Both are copies, since a handler may join a match or replace the loop.
    for (const std::weak_ptr<CloudMatch>& held : std::vector(matches)) {
        // The lock keeps the match alive while it handles the message, even if its owner lets go
        // of it meanwhile.
        if (const std::shared_ptr<CloudMatch> match = held.lock()) {
            match->Receive(message);
        }
    }
    if (const CloudAnswer handler = onMessage) {
        handler(message);
    }
}
