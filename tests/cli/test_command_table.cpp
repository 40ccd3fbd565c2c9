// The command table against the places a user learns the commands from: --help,
// the man page and the bash completion name every command of the table and
// nothing else.
#include "cli/commands.h"
#include "cli_harness.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace telvaro::cli::test {
namespace {

std::string readFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A form of a command as a reader sees it: its name and its arguments with the
// blanks taken out ("MEASUREFROMTO[VALUE...]"), since the man page sets them in
// fonts of its own.
struct Form {
    std::string name;
    std::string arguments;
    bool operator==(const Form&) const = default;
};

void PrintTo(const Form& form, std::ostream* os) {
    *os << form.name << " " << form.arguments;
}

std::string withoutBlanks(std::string_view text) {
    std::string result;
    for (const char c : text)
        if (c != ' ')
            result += c;
    return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return pieces;
        text.remove_prefix(at + 1);
    }
}

std::vector<Form> tableForms(bool options) {
    std::vector<Form> forms;
    for (const Command& command : commandTable())
        if (command.isOption() == options)
            forms.push_back({std::string(command.name), withoutBlanks(command.arguments)});
    return forms;
}

std::vector<std::string> sortedNames(std::vector<Form> forms) {
    std::vector<std::string> names;
    for (const Form& form : forms)
        names.push_back(form.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The text of a roff request's arguments: quotes, font changes and the escape
// of the minus sign taken out.
std::string roffText(std::string_view line) {
    const std::size_t blank = line.find(' ');
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            continue;
        if (line[i] == '\\' && i + 1 < line.size()) {
            if (line[i + 1] == 'f')
                i += 2; // \fR, \fP, ...
            else
                text += line[++i];
            continue;
        }
        text += line[i];
    }
    return text;
}

// The lines of a section of the man page, without its heading.
std::vector<std::string> manSection(const std::string& page, std::string_view heading) {
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : lines(page)) {
        if (line.starts_with(".SH ")) {
            inside = line.substr(4) == heading;
            continue;
        }
        if (inside)
            section.push_back(line);
    }
    EXPECT_FALSE(section.empty()) << heading;
    return section;
}

// The forms under the list items (.TP) of a section: the first word of the item's
// tag is the name, the rest the arguments.
std::vector<Form> manItems(const std::string& page, std::string_view heading) {
    std::vector<Form> forms;
    const std::vector<std::string> section = manSection(page, heading);
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        if (section[i] != ".TP")
            continue;
        const std::string tag = roffText(section[i + 1]);
        const std::size_t blank = tag.find(' ');
        forms.push_back({tag.substr(0, blank),
                         blank == std::string::npos ? "" : withoutBlanks(tag.substr(blank))});
    }
    return forms;
}

TEST(CommandTable, HelpListsEveryForm) {
    const CliResult help = runCli({"--help"});
    ASSERT_EQ(help.status, ExitSuccess);
    // A row of either list begins with two blanks; its summary goes on further in.
    std::vector<Form> commands;
    std::vector<Form> options;
    std::vector<Form>* list = nullptr;
    for (const std::string& line : lines(help.out)) {
        if (line == "Commands:" || line == "Options:") {
            list = line == "Commands:" ? &commands : &options;
        } else if (line.empty()) {
            list = nullptr;
        } else if (list != nullptr && line.starts_with("  ") && line[2] != ' ') {
            const std::size_t nameEnd = line.find(' ', 2);
            const std::size_t gap = line.find("  ", nameEnd);
            list->push_back(
                {line.substr(2, nameEnd - 2), withoutBlanks(line.substr(nameEnd, gap - nameEnd))});
        }
    }
    EXPECT_EQ(commands, tableForms(false)) << help.out;
    EXPECT_EQ(options, tableForms(true)) << help.out;
}

TEST(CommandTable, ManPageListsEveryForm) {
    const std::string page = readFile(TELVARO_CLI_MANUAL_PAGE);

    // The synopsis: a form a line, ".B telvaro-cli NAME" and its arguments up to
    // ".br"; the last, without a name, the options in [ | ].
    std::vector<Form> synopsis;
    std::vector<std::string> synopsisOptions;
    std::vector<std::string> entry;
    std::vector<std::string> section = manSection(page, "SYNOPSIS");
    section.push_back(".br");
    for (const std::string& line : section) {
        if (line != ".br") {
            entry.push_back(roffText(line));
            continue;
        }
        ASSERT_FALSE(entry.empty());
        ASSERT_TRUE(entry[0].starts_with("telvaro-cli")) << entry[0];
        std::string arguments;
        for (std::size_t i = 1; i < entry.size(); ++i)
            arguments += withoutBlanks(entry[i]);
        if (entry[0] == "telvaro-cli") {
            ASSERT_TRUE(arguments.starts_with("[") && arguments.ends_with("]")) << arguments;
            synopsisOptions = split(arguments.substr(1, arguments.size() - 2), '|');
        } else {
            synopsis.push_back(
                {entry[0].substr(std::string_view("telvaro-cli ").size()), arguments});
        }
        entry.clear();
    }
    EXPECT_EQ(synopsis, tableForms(false));
    std::sort(synopsisOptions.begin(), synopsisOptions.end());
    EXPECT_EQ(synopsisOptions, sortedNames(tableForms(true)));

    EXPECT_EQ(manItems(page, "COMMANDS"), tableForms(false));
    EXPECT_EQ(manItems(page, "OPTIONS"), tableForms(true));
}

TEST(CommandTable, CompletionOffersEveryName) {
    const std::string script = readFile(TELVARO_CLI_COMPLETION);
    // The first word: compgen -W '...'.
    const std::string_view list = "compgen -W '";
    const std::size_t start = script.find(list);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = script.find('\'', start + list.size());
    std::vector<Form> words;
    std::istringstream offered(script.substr(start + list.size(), end - start - list.size()));
    for (std::string word; offered >> word;)
        words.push_back({word, ""});
    std::vector<Form> everything = tableForms(false);
    const std::vector<Form> options = tableForms(true);
    everything.insert(everything.end(), options.begin(), options.end());
    EXPECT_EQ(sortedNames(words), sortedNames(everything));

    // The arguments after the first word: each pattern of 'case $command in' is
    // a command of the table.
    const std::vector<std::string> commands = sortedNames(tableForms(false));
    bool inCase = false;
    for (const std::string& line : lines(script)) {
        const std::string text = withoutBlanks(line);
        if (text == "case$commandin") {
            inCase = true;
        } else if (text == "esac") {
            inCase = false;
        } else if (inCase && text.ends_with(")") &&
                   text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-|") == text.size() - 1) {
            for (const std::string& pattern : split(text.substr(0, text.size() - 1), '|'))
                EXPECT_TRUE(std::binary_search(commands.begin(), commands.end(), pattern)) << line;
        }
    }
}

} // namespace
} // namespace telvaro::cli::test
