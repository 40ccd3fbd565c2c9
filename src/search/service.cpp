/*
 * Serves two search interfaces, GNOME Shell's and KRunner's, on the session bus from one GLib main
 * loop. runService() requests the bus name and runs the loop; busAcquired() registers both
 * interfaces with methodCall() as their common handler, which unpacks the arguments, calls the
 * function for the method and replies. Results are identified by the text of conversionId(), so
 * later calls work from the id and no result is stored. The callbacks share one Service with the
 * idle timer: calls restart it, and when it runs out the name is given back before the loop ends.
 */
#include "service.h"

#include "answers.h"
#include "catalogue/catalogue.h"

#include <cstdio>
#include <gio/gio.h>
#include <string>
#include <vector>

namespace telvaro::search {
namespace {

// runService() parses this and busAcquired() registers each interface in it. GDBus checks incoming
// calls against these signatures before methodCall() runs, so the formats used there to unpack
// arguments and build replies must change together with them.
const char* const IntrospectionXml = R"xml(<node>
  <interface name="org.gnome.Shell.SearchProvider2">
    <method name="GetInitialResultSet">
      <arg type="as" name="terms" direction="in"/>
      <arg type="as" name="results" direction="out"/>
    </method>
    <method name="GetSubsearchResultSet">
      <arg type="as" name="previous_results" direction="in"/>
      <arg type="as" name="terms" direction="in"/>
      <arg type="as" name="results" direction="out"/>
    </method>
    <method name="GetResultMetas">
      <arg type="as" name="identifiers" direction="in"/>
      <arg type="aa{sv}" name="metas" direction="out"/>
    </method>
    <method name="ActivateResult">
      <arg type="s" name="identifier" direction="in"/>
      <arg type="as" name="terms" direction="in"/>
      <arg type="u" name="timestamp" direction="in"/>
    </method>
    <method name="LaunchSearch">
      <arg type="as" name="terms" direction="in"/>
      <arg type="u" name="timestamp" direction="in"/>
    </method>
  </interface>
  <interface name="org.kde.krunner1">
    <method name="Actions">
      <arg type="a(sss)" name="matches" direction="out"/>
    </method>
    <method name="Match">
      <arg type="s" name="query" direction="in"/>
      <arg type="a(sssida{sv})" name="matches" direction="out"/>
    </method>
    <method name="Run">
      <arg type="s" name="matchId" direction="in"/>
      <arg type="s" name="actionId" direction="in"/>
    </method>
    <method name="Teardown"/>
  </interface>
</node>)xml";

// KRunner's match types (QueryMatch::Type): a helper ranks above the possible
// matches of the other runners.
constexpr int HelperMatch = 70;

// The state behind the callbacks, which get it as their user data. It lives on the stack of
// runService(), so no callback may use it after that function returns.
struct Service {
    ServiceOptions options;
    GMainLoop* loop = nullptr;
    GDBusNodeInfo* node = nullptr;
    guint owner = 0; // of g_bus_own_name(); 0 once the name is given back
    // The one pending timer: first the idle countdown, then the short wait before quit(); 0 when
    // none is pending.
    guint idleSource = 0;
    bool owned = false;
    int status = 0;
};

// Calls that reached the service before the bus took the name back are still
// answered in this time; later ones start a new service.
constexpr guint DrainMilliseconds = 250;

// The id is cleared because G_SOURCE_REMOVE destroys this timer; runService() would otherwise
// remove a source that no longer exists.
gboolean quit(gpointer data) {
    auto* service = static_cast<Service*>(data);
    service->idleSource = 0;
    g_main_loop_quit(service->loop);
    return G_SOURCE_REMOVE;
}

// Runs when the idle time is over. With owner at 0, restartIdle() leaves the timer alone, so a
// call answered during the wait cannot extend it. idleSource already holds the new timer when
// G_SOURCE_REMOVE ends the old one.
gboolean giveNameBack(gpointer data) {
    auto* service = static_cast<Service*>(data);
    g_bus_unown_name(service->owner);
    service->owner = 0;
    service->idleSource = g_timeout_add(DrainMilliseconds, quit, service);
    return G_SOURCE_REMOVE;
}

// Replaces the pending countdown with a full one: with 20 seconds set, a call at second 15 moves
// the end to second 35. It needs owner to be set, so runService() calls it after g_bus_own_name().
void restartIdle(Service& service) {
    if (service.owner == 0)
        return; // already on the way out
    if (service.idleSource != 0)
        g_source_remove(service.idleSource);
    service.idleSource = g_timeout_add_seconds(service.options.idleSeconds, giveNameBack, &service);
}

// GNOME splits what the user typed at blanks; the finder reads it whole again.
std::string joinTerms(GVariant* terms) {
    std::string query;
    GVariantIter iter;
    const char* term = nullptr;
    g_variant_iter_init(&iter, terms);
    // "&s" lends a pointer into the variant instead of a copy; += copies the text while terms is
    // still held. The terms "5" and "평" give "5 평".
    while (g_variant_iter_next(&iter, "&s", &term)) {
        if (!query.empty())
            query += ' ';
        query += term;
    }
    return query;
}

GVariant* resultIds(const Service& service, const std::string& query) {
    GVariantBuilder ids;
    g_variant_builder_init(&ids, G_VARIANT_TYPE("as"));
    for (const Answer& answer : answersFor(query, service.options.decimalSeparator))
        g_variant_builder_add(&ids, "s", answer.id.c_str());
    return g_variant_builder_end(&ids);
}

GVariant* serialisedIcon() {
    GIcon* icon = g_themed_icon_new(IconName);
    GVariant* serialised = g_icon_serialize(icon);
    g_object_unref(icon);
    return serialised;
}

// The id holds all that is needed, so it also works in a service process started after the one
// that gave it out. Nothing for an id that does not parse or that the engine refuses.
std::optional<Answer> answerOfId(const Service& service, const char* id) {
    const std::optional<Conversion> conversion = parseConversionId(id);
    if (!conversion)
        return std::nullopt;
    return answerFor(*conversion, service.options.decimalSeparator);
}

GVariant* resultMetas(const Service& service, GVariant* identifiers) {
    GVariantBuilder metas;
    g_variant_builder_init(&metas, G_VARIANT_TYPE("aa{sv}"));
    GVariantIter iter;
    const char* id = nullptr;
    g_variant_iter_init(&iter, identifiers);
    while (g_variant_iter_next(&iter, "&s", &id)) {
        const std::optional<Answer> answer = answerOfId(service, id);
        // An id without an answer is skipped, so the reply can hold fewer entries than were asked
        // for; each entry carries its id to match it by.
        if (!answer)
            continue;
        g_variant_builder_open(&metas, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&metas, "{sv}", "id", g_variant_new_string(id));
        g_variant_builder_add(&metas, "{sv}", "name", g_variant_new_string(answer->title.c_str()));
        g_variant_builder_add(&metas, "{sv}", "description",
                              g_variant_new_string(answer->description.c_str()));
        // The serialised icon is no floating reference: the builder takes one of its own.
        GVariant* icon = serialisedIcon();
        g_variant_builder_add(&metas, "{sv}", "icon", icon);
        g_variant_unref(icon);
        g_variant_builder_close(&metas);
    }
    return g_variant_builder_end(&metas);
}

GVariant* krunnerActions() {
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("a(sss)"));
    g_variant_builder_add(&actions, "(sss)", CopyNumberAction, "값 복사", "edit-copy");
    g_variant_builder_add(&actions, "(sss)", OpenAction, "Telvaro에서 열기", IconName);
    return g_variant_builder_end(&actions);
}

GVariant* krunnerMatches(const Service& service, const char* query) {
    GVariantBuilder matches;
    g_variant_builder_init(&matches, G_VARIANT_TYPE("a(sssida{sv})"));
    // Falls by 0.1 a row, so 1.0, 0.9 and 0.8 for three answers, which carries the order of
    // answersFor() over to KRunner.
    double relevance = 1.0;
    for (const Answer& answer : answersFor(query, service.options.decimalSeparator)) {
        GVariantBuilder properties;
        g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&properties, "{sv}", "subtext",
                              g_variant_new_string(answer.description.c_str()));
        // Passing the address of the properties builder ends it and uses it up, hence a new one
        // for each row.
        g_variant_builder_add(&matches, "(sssida{sv})", answer.id.c_str(), answer.title.c_str(),
                              IconName, HelperMatch, relevance, &properties);
        relevance -= 0.1;
    }
    return g_variant_builder_end(&matches);
}

// Starts the window program with the arguments; it reports its own errors.
void startWindow(const Service& service, std::vector<std::string> arguments) {
    // The pointers refer to windowProgram and to the strings of arguments, a vector this function
    // owns, so they hold until g_spawn_async() returns. No shell reads the list, so blanks in a
    // label or query need no quoting.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(service.options.windowProgram.c_str()));
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    GError* error = nullptr;
    if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                       &error)) {
        std::fprintf(stderr, "telvaro-search-provider: %s\n", error->message);
        g_error_free(error);
    }
}

// The measure must exist and both rows lie inside it; both callers pass a conversion that came
// through parseConversionId(). The window gets the unit labels and the engine's form of the value,
// not the typed one.
void openConversion(const Service& service, const Conversion& conversion) {
    const TMeasureInfo* measure = findMeasure(conversion.measure);
    startWindow(service, {"--convert", std::to_string(conversion.measure),
                          std::string(measure->Labels[conversion.from]),
                          std::string(measure->Labels[conversion.to]), conversion.value});
}

// Called from the main loop once the clipboard service has replied, failed or run into the
// two-second limit. Exactly one of reply and error is set, and that one has to be freed.
void copiedToClipboard(GObject* source, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    if (reply != nullptr) {
        g_variant_unref(reply);
    } else {
        std::fprintf(stderr, "telvaro-search-provider: nothing copied: %s\n", error->message);
        g_error_free(error);
    }
}

// KRunner runs in a Plasma session, whose clipboard service (Klipper, also the
// clipboard applet of the panel) takes the text over the session bus and keeps it
// after this service has quit.
void copyToClipboard(GDBusConnection* connection, const std::string& text) {
    g_dbus_connection_call(connection, "org.kde.klipper", "/klipper", "org.kde.klipper.klipper",
                           "setClipboardContents", g_variant_new("(s)", text.c_str()), nullptr,
                           G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, copiedToClipboard, nullptr);
}

// An empty actionId copies the whole title, such as "25 평 = 82.64463 m²"; the copy action takes
// the number alone, "82.64463". An unknown action or an id without an answer does nothing.
void krunnerRun(const Service& service, GDBusConnection* connection, const char* matchId,
                const char* actionId) {
    const std::optional<Answer> answer = answerOfId(service, matchId);
    if (!answer)
        return;
    const std::string action = actionId;
    if (action.empty())
        copyToClipboard(connection, answer->title);
    else if (action == CopyNumberAction)
        copyToClipboard(connection, answer->number);
    else if (action == OpenAction)
        openConversion(service, answer->conversion);
}

void methodCall(GDBusConnection* connection, const char*, const char*, const char* interface,
                const char* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                gpointer data) {
    auto* service = static_cast<Service*>(data);
    restartIdle(*service);
    const std::string name = method;
    GVariant* reply = nullptr;
    if (std::string(interface) == "org.kde.krunner1") {
        if (name == "Actions") {
            // A D-Bus reply is a tuple, so each built array is wrapped in one; "@" inserts a
            // finished variant and takes over its floating reference.
            reply = g_variant_new("(@a(sss))", krunnerActions());
        } else if (name == "Match") {
            const char* query = nullptr;
            g_variant_get(parameters, "(&s)", &query);
            reply = g_variant_new("(@a(sssida{sv}))", krunnerMatches(*service, query));
        } else if (name == "Run") {
            const char* matchId = nullptr;
            const char* actionId = nullptr;
            g_variant_get(parameters, "(&s&s)", &matchId, &actionId);
            krunnerRun(*service, connection, matchId, actionId);
        }
    } else if (name == "GetInitialResultSet") {
        GVariant* terms = g_variant_get_child_value(parameters, 0);
        reply = g_variant_new("(@as)", resultIds(*service, joinTerms(terms)));
        g_variant_unref(terms);
    } else if (name == "GetSubsearchResultSet") {
        // The terms grew or changed: a conversion may change with them, so the
        // query is answered afresh.
        GVariant* terms = g_variant_get_child_value(parameters, 1);
        reply = g_variant_new("(@as)", resultIds(*service, joinTerms(terms)));
        g_variant_unref(terms);
    } else if (name == "GetResultMetas") {
        GVariant* ids = g_variant_get_child_value(parameters, 0);
        reply = g_variant_new("(@aa{sv})", resultMetas(*service, ids));
        g_variant_unref(ids);
    } else if (name == "ActivateResult") {
        const char* id = nullptr;
        g_variant_get_child(parameters, 0, "&s", &id);
        if (const std::optional<Conversion> conversion = parseConversionId(id))
            openConversion(*service, *conversion);
    } else if (name == "LaunchSearch") {
        GVariant* terms = g_variant_get_child_value(parameters, 0);
        startWindow(*service, {"--find", joinTerms(terms)});
        g_variant_unref(terms);
    }
    // reply is still null for Run, Teardown, ActivateResult and LaunchSearch, which GDBus sends as
    // an empty tuple. Each invocation is answered once, here, and this call uses it up.
    g_dbus_method_invocation_return_value(invocation, reply);
}

// No property handlers: the interfaces declare methods only.
const GDBusInterfaceVTable VTable = {methodCall, nullptr, nullptr, {}};

// Runs once the connection exists but before the name is requested, so no caller can find the name
// without the objects behind it.
void busAcquired(GDBusConnection* connection, const char*, gpointer data) {
    auto* service = static_cast<Service*>(data);
    for (GDBusInterfaceInfo** interface = service->node->interfaces; *interface != nullptr;
         ++interface) {
        GError* error = nullptr;
        if (g_dbus_connection_register_object(connection, ObjectPath, *interface, &VTable, service,
                                              nullptr, &error) == 0) {
            std::fprintf(stderr, "telvaro-search-provider: %s\n", error->message);
            g_error_free(error);
            service->status = 1;
            g_main_loop_quit(service->loop);
        }
    }
}

void nameAcquired(GDBusConnection*, const char*, gpointer data) {
    static_cast<Service*>(data)->owned = true;
}

void nameLost(GDBusConnection*, const char*, gpointer data) {
    auto* service = static_cast<Service*>(data);
    // Never owned: another copy serves the name, or there is no bus at all. Once
    // owned, the session has ended.
    if (!service->owned) {
        std::fprintf(stderr, "telvaro-search-provider: cannot own %s on the session bus\n",
                     BusName);
        service->status = 1;
    }
    g_main_loop_quit(service->loop);
}

} // namespace

int runService(const ServiceOptions& options) {
    Service service;
    service.options = options;
    service.node = g_dbus_node_info_new_for_xml(IntrospectionXml, nullptr);
    service.loop = g_main_loop_new(nullptr, FALSE);
    service.owner = g_bus_own_name(G_BUS_TYPE_SESSION, BusName, G_BUS_NAME_OWNER_FLAGS_NONE,
                                   busAcquired, nameAcquired, nameLost, &service, nullptr);
    restartIdle(service);
    g_main_loop_run(service.loop);
    // After an idle end both ids are already 0. When the loop ends because the name was lost or a
    // registration failed, the name request and the timer can still be held and are released here.
    if (service.owner != 0)
        g_bus_unown_name(service.owner);
    if (service.idleSource != 0)
        g_source_remove(service.idleSource);
    g_main_loop_unref(service.loop);
    g_dbus_node_info_unref(service.node);
    return service.status;
}

} // namespace telvaro::search
