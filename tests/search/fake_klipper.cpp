// A stand-in for Plasma's clipboard service on a test's session bus: owns
// org.kde.klipper and appends each text given to setClipboardContents, and a
// newline, to the file FILE. Runs until killed.
//
//   fake_klipper FILE
#include <cstdio>
#include <gio/gio.h>

namespace {

const char* const Xml = R"xml(<node>
  <interface name="org.kde.klipper.klipper">
    <method name="setClipboardContents"><arg type="s" name="s" direction="in"/></method>
  </interface>
</node>)xml";

// Both are set in main before the loop runs, and the bus callbacks read them from there.
const char* copiedFile = nullptr;
GMainLoop* loop = nullptr;

void methodCall(GDBusConnection*, const char*, const char*, const char*, const char*,
                GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
    const char* text = nullptr;
    // The & borrows the string from parameters, so text is not freed and is valid only as long as
    // parameters is.
    g_variant_get(parameters, "(&s)", &text);
    // Closing the file on each call flushes the text before the reply goes out, so a caller that
    // has its reply can already read it.
    if (std::FILE* file = std::fopen(copiedFile, "a")) {
        std::fprintf(file, "%s\n", text);
        std::fclose(file);
    }
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

const GDBusInterfaceVTable VTable = {methodCall, nullptr, nullptr, {}};

void busAcquired(GDBusConnection* connection, const char*, gpointer node) {
    // GLib calls this before it requests the name, so the object is in place by the time the name
    // is owned.
    g_dbus_connection_register_object(connection, "/klipper",
                                      static_cast<GDBusNodeInfo*>(node)->interfaces[0], &VTable,
                                      nullptr, nullptr, nullptr);
}

void nameAcquired(GDBusConnection*, const char*, gpointer) {
    std::printf("ready\n");
    // Stdout to a pipe is block-buffered; without the flush a waiting parent process would not see
    // the line.
    std::fflush(stdout);
}

// Also called when no bus connection can be made or another process holds the name; main then
// returns 0.
void nameLost(GDBusConnection*, const char*, gpointer) {
    g_main_loop_quit(loop);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake_klipper FILE\n");
        return 2;
    }
    copiedFile = argv[1];
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Xml, nullptr);
    loop = g_main_loop_new(nullptr, FALSE);
    g_bus_own_name(G_BUS_TYPE_SESSION, "org.kde.klipper", G_BUS_NAME_OWNER_FLAGS_NONE, busAcquired,
                   nameAcquired, nameLost, node, nullptr);
    g_main_loop_run(loop);
    return 0;
}
