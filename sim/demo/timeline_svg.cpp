/*
 * Turns the scene's per-person hand timeline into SVG text. For each cast member, segments()
 * collapses that person's HandEvent list into stretches with one weapon in hand. drawTimelineSvg
 * draws each stretch as a coloured bar, an emptied hand as a dashed outline, and each death tick
 * as a thick line. Colours are handed out in a first pass over every row, before any drawing, so
 * the bars and the legend agree. x() maps ticks to pixels, so the picture's width grows with
 * lastTick.
 */
#include "sim/demo/timeline_svg.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace sim {

namespace {

// All sizes are in pixels: a 200-wide name column, then 2 per tick, so tick 1 starts at x=200 and
// tick 300 at x=798.
constexpr int kLabelWidth = 200;
constexpr int kTickWidth = 2;
constexpr int kRowHeight = 30;
constexpr int kBarHeight = 20;
constexpr int kTop = 40;
constexpr int kLegendRow = 20;
constexpr int kLegendRows = 2;  // beyond the first: room for ten callers

// A stretch of ticks with one weapon in hand, and who put it there.
struct Segment {
  int from = 0;
  int to = 0;  // the first tick after it
  std::string weapon;
  std::string by;
};

// An event that leaves the same weapon in hand is skipped, so a stretch only ends on a change.
// Each new stretch closes the previous one at its own tick and runs to lastTick+1 until it is
// closed. Example: events at 5 (WEAPON_X), 9 (WEAPON_X) and 20 (empty) with lastTick 300 give
// [5,20) X and [20,301) empty. Ticks before the first event form no segment. by takes the last
// name in the event's by list, or empty if there is none.
std::vector<Segment> segments(const std::vector<HandEvent>& events, int lastTick) {
  std::vector<Segment> out;
  for (const HandEvent& event : events) {
    if (!out.empty() && out.back().weapon == event.inHand) {
      continue;
    }
    if (!out.empty()) {
      out.back().to = event.tick;
    }
    out.push_back(
        {event.tick, lastTick + 1, event.inHand, event.by.empty() ? "" : event.by.back()});
  }
  return out;
}

// Escapes &, <, > and single quotes; double quotes pass through. Here the output only ever goes
// into element text, not attribute values.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    out += c == '&'    ? "&amp;"
           : c == '<'  ? "&lt;"
           : c == '>'  ? "&gt;"
           : c == '\'' ? "&#39;"
                       : std::string(1, c);
  }
  return out;
}

// Drops a leading seven-character WEAPON_ prefix, so WEAPON_X becomes X; any other name is kept
// whole.
std::string shortName(const std::string& weapon) {
  return weapon.rfind("WEAPON_", 0) == 0 ? weapon.substr(7) : weapon;
}

// Left edge of a tick's column. Tick 1 sits on the name column's edge, and x(lastTick + 1) is the
// right end of the last tick.
int x(int tick) {
  return kLabelWidth + (tick - 1) * kTickWidth;
}

}  // namespace

std::string drawTimelineSvg(const ScenePlay& play, int lastTick) {
  const MissionPlan& plan = play.mission().plan();
  // Colours by who put the weapon in hand, in the order they first appear.
  const char* palette[] = {"#1f77b4", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b", "#17becf"};
  // The plug-in's caller is seeded with a fixed colour and the first legend place. It is listed
  // even when no segment names it, and it never draws from the palette.
  std::map<std::string, std::string> colours = {{std::string(kPluginCallerName), "#d62728"}};
  std::vector<std::string> legend = {std::string(kPluginCallerName)};
  size_t next = 0;
  for (size_t i = 0; i < plan.cast.size(); ++i) {
    for (const Segment& segment : segments(play.timeline().of(i), lastTick)) {
      // Empty-hand stretches claim no colour; their by name appears only in the outline's tooltip.
      if (!segment.weapon.empty() && !colours.contains(segment.by)) {
        // next counts every caller that got a colour, and the modulo repeats the six palette
        // colours from the seventh caller on.
        colours[segment.by] = palette[next++ % std::size(palette)];
        legend.push_back(segment.by);
      }
    }
  }
  const int width = x(lastTick + 1) + 20;
  const int rowsEnd = kTop + static_cast<int>(plan.cast.size()) * kRowHeight;
  // The 70 pixels under the rows hold the tick axis and the first legend row, which starts at
  // rowsEnd+40; kLegendRows more rows of 20 follow.
  const int height = rowsEnd + 70 + kLegendRows * kLegendRow;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                    "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                    std::to_string(width) + " " + std::to_string(height) +
                    "\" font-family=\"sans-serif\" font-size=\"11\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg +=
      "<text x=\"10\" y=\"22\" font-size=\"14\">The story mission's people: what each holds "
      "in hand, tick by tick, coloured by who put it there</text>\n";
  for (size_t i = 0; i < plan.cast.size(); ++i) {
    const int top = kTop + static_cast<int>(i) * kRowHeight;
    const int middle = top + kRowHeight / 2;
    svg += "<text x=\"10\" y=\"" + std::to_string(middle + 4) + "\">" +
           escaped(plan.cast[i].label) + "</text>\n";
    svg += "<line x1=\"" + std::to_string(x(1)) + "\" y1=\"" + std::to_string(middle) + "\" x2=\"" +
           std::to_string(x(lastTick + 1)) + "\" y2=\"" + std::to_string(middle) +
           "\" stroke=\"#dddddd\"/>\n";
    // held stays false until a weapon bar is drawn in this row. An empty hand before any weapon is
    // left blank; only a weapon put away gets an outline.
    bool held = false;
    for (const Segment& segment : segments(play.timeline().of(i), lastTick)) {
      const int left = x(segment.from);
      const int barWidth = (segment.to - segment.from) * kTickWidth;
      if (segment.weapon.empty()) {
        // An empty hand after a weapon: put away, drawn as an outline.
        if (held) {
          svg += "<rect x=\"" + std::to_string(left) + "\" y=\"" +
                 std::to_string(middle - kBarHeight / 2) + "\" width=\"" +
                 std::to_string(barWidth) + "\" height=\"" + std::to_string(kBarHeight) +
                 "\" fill=\"white\" stroke=\"#555555\" stroke-dasharray=\"4 2\"><title>hand "
                 "empty from tick " +
                 std::to_string(segment.from) + ", emptied by " + escaped(segment.by) +
                 "</title></rect>\n";
        }
        continue;
      }
      held = true;
      svg += "<rect x=\"" + std::to_string(left) + "\" y=\"" +
             std::to_string(middle - kBarHeight / 2) + "\" width=\"" + std::to_string(barWidth) +
             "\" height=\"" + std::to_string(kBarHeight) + "\" fill=\"" + colours[segment.by] +
             "\"><title>" + escaped(shortName(segment.weapon)) + ", from tick " +
             std::to_string(segment.from) + ", put in hand by " + escaped(segment.by) +
             "</title></rect>\n";
      const std::string name = shortName(segment.weapon);
      // The label is drawn only if it fits at about 7.5 pixels a character plus 8 of padding. A
      // 6-letter name needs 6*15/2+8 = 53 pixels, which is a stretch of 27 ticks.
      if (static_cast<int>(name.size()) * 15 / 2 + 8 <= barWidth) {
        svg += "<text x=\"" + std::to_string(left + 4) + "\" y=\"" + std::to_string(middle + 4) +
               "\" fill=\"white\">" + escaped(name) + "</text>\n";
      }
    }
    // Deaths come from the raw events, not the segments, so a death on an event that kept the same
    // weapon in hand is still drawn.
    for (const HandEvent& event : play.timeline().of(i)) {
      if (event.died) {
        svg += "<line x1=\"" + std::to_string(x(event.tick)) + "\" y1=\"" +
               std::to_string(top + 3) + "\" x2=\"" + std::to_string(x(event.tick)) + "\" y2=\"" +
               std::to_string(top + kRowHeight - 3) +
               "\" stroke=\"black\" stroke-width=\"3\"><title>dies at tick " +
               std::to_string(event.tick) + "</title></line>\n";
      }
    }
  }
  // One axis mark every 50 ticks. Tick 0 is placed at and labelled as tick 1, because ticks start
  // at 1; for lastTick 300 the labels are 1, 50, ..., 300.
  for (int tick = 0; tick <= lastTick; tick += 50) {
    const int at = x(std::max(tick, 1));
    svg += "<line x1=\"" + std::to_string(at) + "\" y1=\"" + std::to_string(rowsEnd) + "\" x2=\"" +
           std::to_string(at) + "\" y2=\"" + std::to_string(rowsEnd + 5) +
           "\" stroke=\"black\"/>\n<text x=\"" + std::to_string(at) + "\" y=\"" +
           std::to_string(rowsEnd + 17) + "\" text-anchor=\"middle\">tick " +
           std::to_string(std::max(tick, 1)) + "</text>\n";
  }
  // The legend: a swatch a caller, an outline for an empty hand and a bar
  // for a death, in rows as wide as the picture.
  int legendX = 10;
  int legendY = rowsEnd + 40;
  // Returns the x of an item and moves the cursor past it. It wraps to a new row when the item
  // would pass 10 pixels short of the right edge. It also changes legendY, which label() reads, so
  // an item's label must be drawn after its place() call.
  auto place = [&](int itemWidth) {
    if (legendX + itemWidth > width - 10) {
      legendX = 10;
      legendY += kLegendRow;
    }
    const int at = legendX;
    legendX += itemWidth;
    return at;
  };
  auto label = [&](int at, const std::string& text) {
    svg += "<text x=\"" + std::to_string(at + 16) + "\" y=\"" + std::to_string(legendY + 10) +
           "\">" + escaped(text) + "</text>\n";
  };
  auto itemWidth = [](const std::string& text) {
    // 12-pixel swatch plus a 4-pixel gap, about 7 pixels a character, then 16 pixels before the
    // next item.
    return 16 + static_cast<int>(text.size()) * 7 + 16;
  };
  for (const std::string& who : legend) {
    const int at = place(itemWidth(who));
    svg += "<rect x=\"" + std::to_string(at) + "\" y=\"" + std::to_string(legendY) +
           "\" width=\"12\" height=\"12\" fill=\"" + colours[who] + "\"/>\n";
    label(at, who);
  }
  const std::string empty = "hand empty (a weapon put away)";
  int at = place(itemWidth(empty));
  svg += "<rect x=\"" + std::to_string(at) + "\" y=\"" + std::to_string(legendY) +
         "\" width=\"12\" height=\"12\" fill=\"white\" stroke=\"#555555\" "
         "stroke-dasharray=\"4 2\"/>\n";
  label(at, empty);
  // The death marker is a line at at+6, in the middle of where a swatch would stand.
  at = place(itemWidth("dies"));
  svg += "<line x1=\"" + std::to_string(at + 6) + "\" y1=\"" + std::to_string(legendY) +
         "\" x2=\"" + std::to_string(at + 6) + "\" y2=\"" + std::to_string(legendY + 12) +
         "\" stroke=\"black\" stroke-width=\"3\"/>\n";
  label(at, "dies");
  svg += "</svg>\n";
  return svg;
}

}  // namespace sim
