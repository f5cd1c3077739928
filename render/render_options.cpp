/*
 * Turns the command line into one of the ParsedArgs alternatives, or into an error line, and
 * builds the help text. parse_render_args first looks for help and version requests, then
 * GivenOptions collects the options into a map, and parsed_options chooses the mode and checks
 * which options go together. The checks throw Refusal, which parse_render_args catches and turns
 * into ArgumentError. Syntax is therefore checked for the whole line before any value or
 * combination is.
 */
#include "render/render_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "files/utf8_path.h"
#include "map/map_program.h"
#include "raster/raster.h"
#include "render/exit_statuses.h"
#include "runs/run_start.h"
#include "runs/run_times.h"
#include "text/quoted_name.h"
#include "text/time_of_day.h"

namespace mapgen {

namespace {

// VALUE_KINDS below is matched to this array by position, so a new option needs an entry at the
// same place in both.
constexpr std::array<std::string_view, 6> VALUED = {"--time",  "--state", "--count",
                                                    "--first", "--out",   "--find"};
// What each of them takes, for the messages.
constexpr std::array<std::string_view, 6> VALUE_KINDS = {"a time of day", "a number", "a number",
                                                         "a number",      "a folder", "a file"};
constexpr std::array<std::string_view, 5> FLAGS = {"--cells", "--force", "--all", "--census",
                                                   "--gallery"};
// Compared with the whole argument, because these take no "=value" form.
constexpr std::array<std::string_view, 4> OTHERS = {"--help", "-h", "--version", "--"};
constexpr std::string_view END_OF_OPTIONS = "--";
// States count from 0, so the highest is one less than the number of runs.
constexpr int MAX_STATE = static_cast<int>(RUN_COUNT) - 1;

bool is_one_of(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Tells whether an argument would be read as an option, to notice a missing value. The part before
// "=" decides for valued options and flags, so "--count=5" counts as one, while "--help=5" does
// not.
bool is_option(std::string_view arg) {
    const std::string_view name = arg.substr(0, arg.find('='));
    return is_one_of(name, VALUED) || is_one_of(name, FLAGS) || is_one_of(arg, OTHERS);
}

// The name must be in VALUED: for another one, the index would lie past the end of VALUE_KINDS.
std::string_view value_kind(std::string_view name) {
    return VALUE_KINDS[static_cast<std::size_t>(std::find(VALUED.begin(), VALUED.end(), name) -
                                                VALUED.begin())];
}

// Whether `wanted` is given as an option, not as another's value or after
// "--".
bool asks_for(std::span<const std::string_view> args, std::string_view wanted) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == END_OF_OPTIONS) return false;
        if (args[i] == wanted) return true;
        // Steps over the value, so in "--out --help" the second word is no request for help;
        // GivenOptions then refuses it as a missing folder. "--out=DIR" is not equal to a name in
        // VALUED, and nothing is skipped after it.
        if (is_one_of(args[i], VALUED)) ++i;
    }
    return false;
}

// Thrown inside the parser only, so that each check reads as one line.
struct Refusal {
    std::string line;
};

// Each option as given, once: "--count 5" and "--count=5" alike.
class GivenOptions {
  public:
    // Reads the arguments from left to right and throws Refusal at the first that doesn't fit.
    // Values are kept as text here; their ranges and combinations are checked later by the
    // functions that use them.
    explicit GivenOptions(std::span<const std::string_view> args) {
        bool options_ended = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string_view arg = args[i];
            // Only the first "--" ends the options. A second one falls into the branch below and
            // is refused like any other argument there, since the program takes no plain
            // arguments.
            if (!options_ended && arg == END_OF_OPTIONS) {
                options_ended = true;
                continue;
            }
            if (options_ended) {
                throw Refusal{"unexpected argument " + in_quotes(arg) + " (see --help)"};
            }
            const std::size_t equals = arg.find('=');
            const std::string_view name = arg.substr(0, equals);
            std::optional<std::string_view> value;
            // An empty value after "=" still counts as given: "--count=" stores "" and is refused
            // later by whole_number, not here as missing.
            if (equals != std::string_view::npos) value = arg.substr(equals + 1);
            if (is_one_of(name, FLAGS)) {
                if (value) throw Refusal{std::string(name) + " takes no value"};
            } else if (is_one_of(name, VALUED)) {
                // Only a known option is taken for a missing value, so "--count -5" passes here
                // and fails on its range. A folder that is named like an option can still be given
                // as "--out=--force".
                if (!value && (i + 1 == args.size() || is_option(args[i + 1]))) {
                    // "--out --force" is a slip, not a folder named --force.
                    const std::string given =
                        i + 1 == args.size() ? "" : ", not " + in_quotes(args[i + 1]);
                    throw Refusal{std::string(name) + " needs " + std::string(value_kind(name)) +
                                  given};
                }
                // Takes the next argument as the value and moves past it, so the loop doesn't read
                // it again as an option.
                if (!value) value = args[++i];
            } else if (arg.starts_with("--")) {
                throw Refusal{"unknown option " + in_quotes(arg) + " (see --help)"};
            } else {
                throw Refusal{"unexpected argument " + in_quotes(arg) + " (see --help)"};
            }
            // emplace leaves an existing entry alone and reports false, which reveals a repeat,
            // even one in the other spelling or with the same value. Flags are stored with an
            // empty text.
            if (!given_.emplace(name, value.value_or("")).second) {
                throw Refusal{std::string(name) + " is given twice"};
            }
        }
    }

    // Gives nullopt for an option that is absent and an empty text for one given as "--out=", so
    // callers can word the two refusals differently.
    std::optional<std::string_view> value(std::string_view name) const {
        const auto found = given_.find(name);
        if (found == given_.end()) return std::nullopt;
        return found->second;
    }
    bool has(std::string_view name) const { return given_.contains(name); }

  private:
    // Keys and values are views into the caller's arguments, not copies, so the text of those must
    // outlive this object.
    std::map<std::string_view, std::string_view> given_;
};

// The whole text must be the number: "5x" stops before the end, "+5" and " 5" don't parse, and a
// number too large for int gives an error. "-5" does parse and is then held against low. Both
// limits are themselves allowed.
int whole_number(std::string_view name, std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < low || value > high) {
        throw Refusal{std::string(name) + " takes a whole number from " + std::to_string(low) +
                      " to " + std::to_string(high) + ", not " + in_quotes(text)};
    }
    return value;
}

// Refuses any of `names` given.
void refuse_with(const GivenOptions& given, std::string_view option,
                 std::initializer_list<std::string_view> names) {
    // The first name in the list that was given is the one reported, whatever the order on the
    // command line.
    for (const std::string_view name : names) {
        if (given.has(name)) {
            throw Refusal{std::string(option) + " does not go with " + std::string(name)};
        }
    }
}

// Needs exactly one of --time and --state, and refuses both or neither. Callers for which a run is
// optional must test for the two options before they call this.
RunStart run_start(const GivenOptions& given) {
    const auto time = given.value("--time");
    const auto state = given.value("--state");
    if (time && state) throw Refusal{"give --time or --state, not both"};
    if (!time && !state) throw Refusal{"give --time HH:MM:SS[.mmm] or --state S (see --help)"};
    if (state) {
        // The range check has already ruled out negative numbers, so the cast keeps the value.
        return RunNumber{static_cast<std::uint32_t>(whole_number("--state", *state, 0, MAX_STATE))};
    }
    auto parsed = parse_time_of_day(*time);
    // The parse result holds either a reason as text or the time as a number; the text is handled
    // first, so the std::get below can't throw.
    if (auto* reason = std::get_if<std::string>(&parsed)) throw Refusal{"--time " + *reason};
    // The second member is true when the time has no fraction: "12:34:56" gives true,
    // "12:34:56.000" gives false, though both name the same moment.
    return StartTime{std::get<std::int64_t>(parsed), time->find('.') == std::string_view::npos};
}

// Builds the options for drawing or printing pictures. An option left out keeps its default from
// RenderOptions, so first and count are 1 unless given.
RenderOptions render_options(const GivenOptions& given) {
    RenderOptions options;
    options.start = run_start(given);
    if (const auto first = given.value("--first")) {
        options.first = whole_number("--first", *first, 1, MAX_PICTURE);
    }
    if (const auto count = given.value("--count")) {
        options.count = whole_number("--count", *count, 1, MAX_COUNT);
    }
    // Each number has passed its own limit, but together they may still go too far. The first
    // picture counts too, hence the - 1: --first 5 --count 3 ends at picture 7.
    if (const int last = options.first + options.count - 1; last > MAX_PICTURE) {
        throw Refusal{"--first " + std::to_string(options.first) + " --count " +
                      std::to_string(options.count) + " goes on to picture " +
                      std::to_string(last) + ": the last one drawn is " +
                      std::to_string(MAX_PICTURE)};
    }
    options.cells = given.has("--cells");
    options.force = given.has("--force");
    options.gallery = given.has("--gallery");
    if (options.gallery && options.cells) throw Refusal{"--gallery does not go with --cells"};
    const auto out = given.value("--out");
    // From here on, --cells and --out exclude each other, and the next check makes sure that one
    // of them is there.
    if (options.cells && (out || options.force)) {
        throw Refusal{"--cells writes to standard output: leave out --out and --force"};
    }
    if (!options.cells && !out) throw Refusal{"give --out DIR, or --cells (see --help)"};
    if (out && out->empty()) throw Refusal{"--out needs a directory name"};
    if (out) options.out = path_of_utf8(*out);
    return options;
}

// Called only once --find is known to be given, which is why its value is read without a test.
FindOptions find_options(const GivenOptions& given) {
    refuse_with(given, "--find",
                {"--out", "--first", "--count", "--cells", "--force", "--census", "--gallery"});
    FindOptions options;
    options.file = path_of_utf8(*given.value("--find"));
    if (options.file.empty()) throw Refusal{"--find needs a file name"};
    // run_start refuses when neither option is there, but a search without a run is valid here. In
    // that case options.run is left as it was.
    if (given.has("--time") || given.has("--state")) {
        if (given.has("--all"))
            throw Refusal{"--all lists every run: leave out --time and --state"};
        options.run = run_start(given);
    }
    options.all = given.has("--all");
    return options;
}

// Chooses the mode, and the order matters: --find comes first, so that --all can be refused in all
// the other modes. What is left at the end is a plain drawing request.
ParsedArgs parsed_options(const GivenOptions& given) {
    if (given.has("--find")) return find_options(given);
    if (given.has("--all")) throw Refusal{"--all goes with --find"};
    if (given.has("--census")) {
        refuse_with(given, "--census",
                    {"--time", "--state", "--first", "--count", "--out", "--cells", "--force",
                     "--gallery"});
        return CensusRequested{};
    }
    // Only a --gallery without a run is handled here. With --time or --state it goes on to
    // render_options, where it is a flag beside the drawing.
    if (given.has("--gallery") && !given.has("--time") && !given.has("--state")) {
        // These options choose or print pictures of a run, and there is none here. --force is
        // allowed and passed on.
        refuse_with(given, "--gallery without a run", {"--first", "--count", "--cells"});
        const auto out = given.value("--out");
        if (!out || out->empty()) throw Refusal{"--gallery needs --out DIR"};
        return GalleryOnly{path_of_utf8(*out), given.has("--force")};
    }
    return render_options(given);
}

}  // namespace

// Help and version are looked for before anything is checked, so "--bogus --help" still shows the
// help. Help wins when both are asked for.
ParsedArgs parse_render_args(std::span<const std::string_view> args) {
    if (asks_for(args, "--help") || asks_for(args, "-h")) return HelpRequested{};
    if (asks_for(args, "--version")) return VersionRequested{};
    try {
        // The GivenOptions object lasts until parsed_options has returned, so the views it hands
        // out stay valid during the checks.
        return parsed_options(GivenOptions(args));
    } catch (const Refusal& refusal) {
        return ArgumentError{refusal.line};
    }
}

namespace {

// A count as the help writes it, its thousands parted by commas.
std::string grouped(std::uint32_t count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the number of digits from there on is a multiple of
        // three: 1234567 gets one before the 2 and one before the 5, "1,234,567". The test on i
        // keeps a comma from leading, as in 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string usage_text() {
    // Starts with an empty std::string because two string literals can't be added with +. Limits,
    // sizes and exit statuses are put in from their constants, so the help follows when those
    // change; the option names and the "(default 1)" notes are plain text and must be kept in step
    // by hand.
    return std::string() +
           "Usage: mapgen-render (--time HH:MM:SS[.mmm] | --state S) [--first K] [--count N]\n" +
           "                     (--out DIR [--force] [--gallery] | --cells)\n" +
           "       mapgen-render --find FILE [--time T | --state S | --all]\n" +
           "       mapgen-render --census\n" +
           "       mapgen-render --gallery --out DIR [--force]\n" + "\n" +
           "Draws again, with no window, the pictures of a mapgen run: the same seed\n" +
           "from the same time of day, the same generator and the same drawing.\n" + "\n" +
           "  --time T    the time of day, 24-hour local time, at which the run read its\n" +
           "              clock: the first change of the clock's second after it started.\n" +
           "              A second alone stands for a clock read up to " +
           std::to_string(LATEST_CLOCK_READ_MS) + " ms into it:\n" +
           "              where two runs may be, the one most such reads give is drawn,\n" +
           "              and a line on standard error names the other\n" +
           "  --state S   the run whose random state starts at S * " +
           std::to_string(start_random_state(RunNumber{1})) + ", S from 0 to " +
           std::to_string(RUN_COUNT - 1) + "\n" +
           "              (a run's first picture is one of these " + grouped(RUN_COUNT) + ")\n" +
           "  --first K   begin with the run's K-th picture, counted from 1 (default 1)\n" +
           "  --count N   how many pictures, 1 to " + std::to_string(MAX_COUNT) +
           " (default 1); the last, K + N - 1,\n" + "              at most " +
           std::to_string(MAX_PICTURE) + "\n" +
           "  --out DIR   write each picture to DIR as map-sSSSSS-KKKKKK.png, a 4-bit\n" +
           "              indexed " + std::to_string(SCREEN_WIDTH) + "x" +
           std::to_string(SCREEN_HEIGHT) + " PNG; S is the --state of the run, K the\n" +
           "              picture's number. DIR is created when missing\n" +
           "  --force     replace pictures already in DIR, and its index.html; without\n" +
           "              it, if any file asked for is there, nothing at all is written\n" +
           "  --cells     print each picture's cell_map instead, entries 1 to " +
           std::to_string(CELL_COUNT) + " one a\n" +
           "              line, with no --out. With --count above 1, each picture's\n" +
           "              entries follow a line \"# --state S --first K\" that names its\n" +
           "              run and number, so the output splits at lines starting \"#\"\n" +
           "  --gallery   write DIR/index.html, a page of every picture in DIR with its\n" +
           "              run, number and the command that draws it again\n" +
           "  --find FILE tell where the runs show the picture in FILE, a PNG or JPEG: a\n" +
           "              file of --out, or a screenshot of the window, of a desktop\n" +
           "              with the window in it, or of full screen. With --time or\n" +
           "              --state, where that run shows it; else where any run shows it\n" +
           "              first, the times of day nearest now that start that run, how\n" +
           "              many runs show it and whether again and again\n" +
           "  --all       with --find: every time that starts the run, and every run\n" +
           "              that shows it, with where it does first\n" +
           "  --census    how many pictures the " + grouped(RUN_COUNT) +
           " runs show, and the loop they enter\n" + "  -h, --help  show this text\n" +
           "  --version   show the version\n" + "  --          ends the options\n" + "\n" +
           "Exit status: " + std::to_string(EXIT_DONE) + " when done; " +
           std::to_string(EXIT_NOT_FOUND) + " when --find finds no picture or no run that\n" +
           "shows it, or when a run raises a run-time error (no picture is written from\n" +
           "its cycle on); " + std::to_string(EXIT_ARGUMENT_IO_OR_MEMORY) +
           " for a bad argument, a file that cannot be read or an output that\n" +
           "cannot be written, or too little memory; " + std::to_string(EXIT_INTERNAL_ERROR) +
           " for a fault of mapgen-render itself.\n" +
           "Anything but 0 comes with one line on standard error.\n";
}

}  // namespace

std::string_view render_usage() {
    // Built on the first call and kept until the program ends, so the returned view stays valid
    // after the function returns. A local string that is not static would leave it dangling.
    static const std::string usage = usage_text();
    return usage;
}

}  // namespace mapgen
