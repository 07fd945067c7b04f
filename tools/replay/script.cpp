// The replay language.
#include "replay/script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/base/utf8.h"
#include "replay/screen.h"

namespace ombrel {
namespace {

/// A message that quotes the script goes to a terminal, which a control character in a bad script could command.
std::string escapeControls(std::string_view text) {
    // Works on decoded characters, not bytes: the bytes 0x80 to 0x9F also occur inside ordinary
    // UTF-8 letters, which must come through unchanged.
    std::u32string shown;
    for (const char32_t character : decodeUtf8(text)) {
        // Covers the controls below the space, DEL at 0x7F and the second control range, 0x80 to
        // 0x9F. A line break is among them, so the message stays on one line.
        if (character < 0x20 || (character >= 0x7F && character < 0xA0)) {
            // An escape character, 0x1B, becomes the four visible characters \x1b.
            for (const char digit : format("\\x%02x", static_cast<unsigned>(character)))
                shown += static_cast<char32_t>(digit);
        } else {
            shown += character;
        }
    }
    return encodeUtf8(shown);
}

/// The words after a command's name, taken from the front.
class Arguments {
public:
    // Only a view of the words is kept, so the vector behind it must outlive this object. Taking
    // words shortens the view and leaves the command intact, which can therefore be run again.
    explicit Arguments(std::span<const std::string> words) : words(words) {}

    bool isEmpty() const { return words.empty(); }

    std::string takeWord() {
        // Has to come before the exchange: neither front nor subspan(1) is allowed on an empty
        // span.
        if (words.empty())
            throw std::runtime_error("an argument is missing");
        // The exchange hands back the old view, whose front is the word to return, while the
        // member moves on to the rest.
        return std::exchange(words, words.subspan(1)).front();
    }

    // The word is consumed only when it matches, so callers can try one keyword after another. The
    // last term is there to take the word; it holds for any keyword that is not empty.
    bool takeIf(std::string_view word) { return !words.empty() && words.front() == word && !takeWord().empty(); }

    /// All that is left, as one text.
    std::string takeText() {
        // Words are joined by single spaces, so a wider gap in the script shrinks to one. At least
        // one word is required.
        auto text = takeWord();
        while (!isEmpty())
            text += " " + takeWord();
        return text;
    }

    template <class Number>
    Number takeNumber() {
        // The largest std::uint32_t, which a double holds exactly. A narrower type is limited
        // earlier, by from_chars itself.
        constexpr double kLargest = 4294967295;
        const auto word = takeWord();
        Number number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The end check refuses trailing characters, as in "12abc". The range is written as a
        // negated condition because from_chars accepts "nan" for floating types: every comparison
        // with it is false, so the negation refuses it. "inf" exceeds the limit.
        if (error != std::errc() || end != word.data() + word.size() || !(number >= 0 && number <= kLargest))
            throw std::runtime_error("'" + word + "' is not a number that fits here");
        return number;
    }

private:
    std::span<const std::string> words;
};

// The area word is optional: "room 0.5 0.5" gives Room and leaves the two numbers, while "0.5 0.5"
// gives Window and takes nothing.
Player::Area takeArea(Arguments& arguments) {
    if (arguments.takeIf("room"))
        return Player::Area::Room;
    return arguments.takeIf("item") ? Player::Area::Item : Player::Area::Window;
}

Vec2 takePoint(Arguments& arguments, const Player& player, Player::Area area) {
    // Braces guarantee evaluation from left to right, so x is taken before y. As plain function
    // arguments the two could be swapped.
    return player.locate(area, {arguments.takeNumber<float>(), arguments.takeNumber<float>()});
}

void drag(Player& player, Arguments& arguments) {
    const auto area = takeArea(arguments);
    std::vector path{takePoint(arguments, player, area)};
    // The loop body runs at least once, so a drag needs two points or more. A lone x at the end
    // fails as a missing argument. The whole path is located before the finger goes down, so a bad
    // point leaves the game untouched.
    do
        path.push_back(takePoint(arguments, player, area));
    while (!arguments.isEmpty());
    player.drag(path);
}

void monkey(Player& player, Arguments& arguments) {
    // Taken in a statement of its own to fix the order: seed first, then count.
    const auto seed = arguments.takeNumber<std::uint32_t>();
    player.monkey(seed, arguments.takeNumber<int>());
}

// The first word picks the check and the second is the wanted value. A failed check throws what
// was found, and run puts the line number before it. Flags are read as float, the back and items
// as whole numbers, so "back 1.5" is refused.
void expect(Player&, Arguments& arguments) {
    const auto require = [](bool holds, const std::string& otherwise) {
        if (!holds)
            throw std::runtime_error(otherwise);
    };
    const auto& data = DataManager::sharedManager();
    if (arguments.takeIf("scene"))
        require(arguments.takeWord() == screen::getSceneName(), "the scene is " + screen::getSceneName());
    else if (arguments.takeIf("back"))
        require(arguments.takeNumber<int>() == data.getNowBack(), format("the back is %d", data.getNowBack()));
    else if (arguments.takeIf("flag"))
        require(data.getEnableFlagWithFlagID(arguments.takeNumber<float>()), "the flag is not set");
    else if (arguments.takeIf("item"))
        require(data.findItemWithItemID(arguments.takeNumber<int>()), "the item is not owned");
    else
        throw std::runtime_error("only a scene, a back, a flag or an item can be expected");
}

using Handler = void (*)(Player&, Arguments&);

// The commands that need only the player and their words; `state` also needs the output stream, so
// run handles it itself. A handler may ignore its arguments, since run refuses any left over. A
// new command needs its line in getHelp as well.
const std::map<std::string_view, Handler> kHandlers{
    {"wait", [](Player& p, Arguments& a) { p.wait(a.takeNumber<double>()); }},
    {"settle", [](Player& p, Arguments&) { p.settle(); }},
    {"tap", [](Player& p, Arguments& a) { p.tap(takePoint(a, p, takeArea(a))); }},
    {"drag", drag},
    {"press", [](Player& p, Arguments& a) { p.press(a.takeText()); }},
    {"select", [](Player& p, Arguments& a) { p.select(a.takeNumber<int>()); }},
    {"back", [](Player& p, Arguments&) { p.pressBackKey(); }},
    {"shake", [](Player& p, Arguments&) { p.shake(); }},
    {"background", [](Player& p, Arguments&) { p.setInBackground(true); }},
    {"foreground", [](Player& p, Arguments&) { p.setInBackground(false); }},
    {"monkey", monkey},
    {"shot", [](Player& p, Arguments& a) { p.shoot(a.takeText()); }},
    {"expect", expect},
};

} // namespace

const char* ReplayScript::getHelp() {
    return R"(Commands, one a line; # starts a comment:
  wait SECONDS                      let time pass
  settle                            wait until the game takes touches again; fails after 60 s
  tap [room|item] X Y               fractions of the window, of the room view or of the close-up's panel, y up
  drag [room|item] X Y X Y ...      press, move through the points, lift
  press NAME                        tap the topmost visible button with that text, picture or node name
  select ID                         tap that item's box, scrolling the strip to it
  back, shake, background, foreground
  monkey SEED COUNT                 that many random inputs and pauses
  shot FILE.png                     save the screen
  state                             print one line of JSON
  expect scene|back|flag|item VALUE check the state)";
}

ReplayScript ReplayScript::read(const std::filesystem::path& path) {
    std::ifstream file(path);
    // Opening a directory can succeed on some systems and would then read as an empty script,
    // hence the separate check.
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error("cannot read " + path.string());
    return ReplayScript(file);
}

ReplayScript::ReplayScript(std::istream& text) {
    std::string line;
    // Blank and comment lines are counted too, so the number in an error is that of the line in
    // the file.
    for (int number = 1; std::getline(text, line); ++number) {
        // Without a # the position is npos and the whole line stays. A # cuts anywhere, even
        // within a word, so no argument can contain one.
        std::istringstream words(line.substr(0, line.find('#')));
        // A line without words yields no command. The name is not checked here: an unknown one
        // fails only when run reaches it.
        if (Command command{.line = number}; words >> command.name) {
            command.arguments.assign(std::istream_iterator<std::string>(words), {});
            commands.push_back(std::move(command));
        }
    }
}

Player::Graphics ReplayScript::getGraphics() const {
    // One `shot` anywhere is enough, because the graphics are chosen when the Player is
    // constructed, before any command runs.
    const bool shoots = std::ranges::find(commands, "shot", &Command::name) != commands.end();
    return shoots ? Player::Graphics::Offscreen : Player::Graphics::None;
}

void ReplayScript::run(Player& player, std::ostream& output) const {
    // The first failure leaves the loop as an exception; the commands after it do not run.
    for (const auto& command : commands)
        run(command, player, output);
}

void ReplayScript::run(const Command& command, Player& player, std::ostream& output) {
    try {
        Arguments arguments(command.arguments);
        // Flushed at once, so that a program reading the output gets the line before the next
        // command starts.
        if (command.name == "state")
            output << player.takeState() << '\n' << std::flush;
        else if (const auto handler = kHandlers.find(command.name); handler != kHandlers.end())
            handler->second(player, arguments);
        else
            throw std::runtime_error("there is no such command");
        // Checked after the command has done its work: "settle 5" settles first and then fails.
        if (!arguments.isEmpty())
            throw std::runtime_error("'" + arguments.takeWord() + "' is one argument too many");
    } catch (const std::exception& error) {
        throw std::runtime_error(
            escapeControls(format("line %d: %s: %s", command.line, command.name.c_str(), error.what())));
    }
}

} // namespace ombrel
