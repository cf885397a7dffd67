/*
 * Serves cloud requests inside the game's own process, from a local database. A request is carried
 * out as soon as it is sent, within one transaction, and its outcome waits in a queue until the
 * main loop delivers it to the callback. Refusals and errors become failure replies in that same
 * queue, so answers keep the order of the requests. Sessions map to gamers in memory, and messages
 * from other players are fetched separately, only while no answer is waiting.
 */
#include "services/cloud/local/local_backend.h"

#include "engine/core/fault.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "services/cloud/local/operations.h"
#include "services/cloud/local/schema.h"
#include "services/cloud/local/secrets.h"

namespace {

/// Several requests of a gamer, served as one: docs/backend.md.
constexpr const char* kGroup = "group";

/// Answers given one after another in a frame at most, for a caller whose every answer asks again.
constexpr int kFollowUpsAFrame = 16;

// Ties a callback to its outcome, so that answers and failures can share one queue. An empty
// callback is allowed and does nothing.
template <class Outcome>
std::function<void()> Bind(std::function<void(const Outcome&)> callback, Outcome outcome) {
    return [callback = std::move(callback), outcome = std::move(outcome)] {
        if (callback) {
            callback(outcome);
        }
    };
}

Bundle::List TakeMessagesOf(Database& database, const std::string& gamerId) {
    // Reading and deleting share one transaction, so a message that another connection adds in
    // between is not deleted unread.
    Transaction transaction(database);
    Bundle::List messages;
    Statement rows =
        database.Query("SELECT body FROM messages WHERE account = ? ORDER BY id", gamerId);
    while (rows.Step()) {
        messages.push_back(Server::ParseStored(rows.Text(0)));
    }
    database.Run("DELETE FROM messages WHERE account = ?", gamerId);
    transaction.Commit();
    return messages;
}

}  // namespace

// The database is not opened here but on first use, so a failure to open it reaches the caller as
// a failed request.
LocalBackend::LocalBackend(std::filesystem::path file, BackendData data, std::uint64_t seed,
                           std::function<DateTime()> clock)
    : data(std::move(data)), file(std::move(file)), dice(seed), clock(std::move(clock)) {}

void LocalBackend::Send(CloudRequest request, CloudAnswer onAnswer, CloudFailure onFailure) {
    replies.push_back(Answer(request, std::move(onAnswer), std::move(onFailure)));
    PostDelivery();
}

Bundle::List LocalBackend::TakeMessages(const std::string& session) {
    // A message must not overtake an answer: the match it is about may be in that answer.
    if (!gamerBySession.contains(session) || !replies.empty()) {
        return {};
    }
    try {
        const std::string gamerId = GamerOf(session);
        // Looking needs no lock, and nearly always finds nothing.
        return HasMessages(gamerId) ? TakeMessagesOf(OpenDatabase(), gamerId) : Bundle::List();
    } catch (const StorageError& error) {
        Log::Warning(Format("Backend messages have to wait: {0}", error.what()));
        return {};
    }
}

// Sets the number of failures still to come and does not add to an earlier one; 0 ends them.
void LocalBackend::FailNext(const std::string& operation, int count) {
    failuresLeft[operation] = count;
}

// Only the callbacks are lost. What the requests changed in the database is already committed and
// stays.
void LocalBackend::DropAnswers() {
    replies.clear();
}

void LocalBackend::HoldAnswers(bool isHeld) {
    areAnswersHeld = isHeld;
    // Deliveries that ran during the hold gave nothing and are used up, so each waiting call needs
    // a new one. When the hold begins, the deliveries posted here simply find it and return.
    for (int i = 0; i < PendingCalls(); ++i) {
        PostDelivery();
    }
}

bool LocalBackend::HasMessages(const std::string& gamerId) {
    // The prepared query is kept between polls and made anew only for another gamer, whose id has
    // to be bound into it.
    if (!messagePoll || polledGamer != gamerId) {
        messagePoll.reset();
        messagePoll = OpenDatabase().Query("SELECT 1 FROM messages WHERE account = ?", gamerId);
        polledGamer = gamerId;
    }
    bool found = false;
    try {
        found = messagePoll->Step();
    } catch (const StorageError&) {
        messagePoll.reset();
        throw;
    }
    // Without this the next poll would go on after the row just found instead of looking from the
    // start.
    messagePoll->Rewind();
    return found;
}

Database& LocalBackend::OpenDatabase() {
    if (!database) {
        database = Server::OpenDatabase(file);
    }
    return *database;
}

// Always binds just one of the two callbacks. The handlers are tried from the top and the first
// that fits wins, so the general one has to stay last.
LocalBackend::Reply LocalBackend::Answer(const CloudRequest& request, CloudAnswer onAnswer,
                                         CloudFailure onFailure) {
    try {
        ApplyInjectedFailures(request);
        return {Bind(std::move(onAnswer), Serve(request))};
    } catch (const Server::Refusal& refusal) {
        return {Bind(std::move(onFailure), refusal.error), true};
    } catch (const StorageError& error) {
        // The login's own error lines give only a status, which would not say what to repair.
        Log::Error(Format("The backend's database failed: {0}", error.what()));
        return {Bind(std::move(onFailure), CloudError{CloudErrorCode::Unreachable, error.what()}),
                true};
    } catch (const std::exception& error) {
        Faults::ReportCurrent();
        return {Bind(std::move(onFailure), CloudError{CloudErrorCode::ServerError, error.what()}),
                true};
    }
}

// Runs before the operation, so an injected failure changes no data. An error from intercept comes
// first and does not use up the count. With a count of 2, two requests are refused and the third
// is served.
void LocalBackend::ApplyInjectedFailures(const CloudRequest& request) {
    if (const auto error = intercept ? intercept(request) : std::nullopt) {
        throw Server::Refusal{*error};
    }
    const auto left = failuresLeft.find(request.operation);
    if (left != failuresLeft.end() && left->second > 0) {
        --left->second;
        Server::Refuse(CloudErrorCode::Unreachable, "The backend did not answer");
    }
}

Bundle LocalBackend::Serve(const CloudRequest& request) {
    using Server::Access;
    if (request.operation == kGroup) {
        return ServeGroup(request);
    }
    const Server::Operation& operation = Server::FindOperation(request.operation);
    const bool needsGamer =
        operation.access == Access::Gamer || operation.access == Access::EndsSession;
    const std::string gamerId = needsGamer ? GamerOf(request.session) : "";

    Database& opened = OpenDatabase();
    Transaction transaction(opened);
    Server::Call call{opened, data, dice, clock(), request.arguments, {opened, gamerId}};
    Bundle answer = operation.serve(call);
    // An operation that throws never gets here, so its earlier writes are not committed either.
    transaction.Commit();

    // Sessions change only after the commit. If it fails, a login leaves no session behind, and a
    // logout keeps the one it had.
    if (operation.access == Access::OpensSession) {
        const std::string session = Server::NewSecret();
        gamerBySession[session] = answer["gamer_id"].AsString();
        answer.Set("session", session);
    } else if (operation.access == Access::EndsSession) {
        gamerBySession.erase(request.session);
    }
    return answer;
}

// Serves all requests for one gamer in one transaction and returns the answers in the same order.
// If the third of five refuses, the whole group fails and the first two are not committed.
Bundle LocalBackend::ServeGroup(const CloudRequest& group) {
    const std::string gamerId = GamerOf(group.session);
    const Bundle::List& requests = group.arguments["requests"].AsList();
    Server::RequireValid(!requests.empty(), "requests");

    Database& opened = OpenDatabase();
    Transaction transaction(opened);
    Bundle answers = Bundle::EmptyList();
    for (const Bundle& each : requests) {
        const CloudRequest request{each["operation"].AsString(), group.session, each["arguments"]};
        const Server::Operation& operation = Server::FindOperation(request.operation);
        // Logging in or out does not belong with anything else, nor does a group.
        Server::RequireValid(operation.access == Server::Access::Gamer, request.operation);
        ApplyInjectedFailures(request);
        Server::Call call{opened, data, dice, clock(), request.arguments, {opened, gamerId}};
        answers.Add(operation.serve(call));
    }
    transaction.Commit();
    return Bundle::Of({{"answers", answers}});
}

std::string LocalBackend::GamerOf(const std::string& session) const {
    const auto found = gamerBySession.find(session);
    if (found == gamerBySession.end()) {
        Server::Refuse(CloudErrorCode::NotLoggedIn, "Not logged in!");
    }
    return found->second;
}

void LocalBackend::PostDelivery() {
    MainLoop::Post(this, [this] {
        // A caller who retries a failure at once still gets one a frame.
        const int count = areFollowUpsAnswered ? kFollowUpsAFrame : 1;
        // A callback may send again, and that answer joins the queue at once, so this loop can
        // give it in the same frame. In a chain of 20, up to 16 are given here and the rest wait
        // for the deliveries that their own sends posted.
        for (int given = 0; given < count; ++given) {
            if (areAnswersHeld || replies.empty()) {
                return;
            }
            // The reply leaves the queue before its callback runs, since the callback may itself
            // add to the queue or clear it.
            const Reply reply = std::move(replies.front());
            replies.pop_front();
            reply.callback();
            if (reply.isFailure) {
                return;
            }
        }
    });
}
