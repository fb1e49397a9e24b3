#!/usr/bin/env python3
"""Each sentence of what the project tells about the story missions, held to
what backs it.

check_claims.py  (from anywhere: it finds the project from its own place).

The texts are the players' answer "What happens in story missions?" in
packaging/README.txt and the opening paragraph of the story mission's
header. Each of their sentences is in the table below with its backing: a
numbered fact of game_data/README.md whose text has the words given, or a
file of the project (the sample settings file, a test, the plug-in's
source) that has them. A sentence of a text that the table lacks fails, so
does a sentence of the table that its text lacks, and so does a backing
whose words are not where it says: a new claim needs its backing here.
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
failures = []


def flat(text):
    return re.sub(r"\s+", " ", text).strip()


def fact(number):
    """The flattened text of fact `number` of game_data/README.md; "" when it has none."""
    found = re.search(rf"^{number}\. (.*)$", (root / "game_data" / "README.md").read_text(),
                      re.MULTILINE)
    return flat(found.group(1)) if found else ""


def answer(path, question):
    """The indented paragraph under a question of a players' text."""
    lines = (root / path).read_text().splitlines()
    if question not in lines:
        return ""
    body = []
    for line in lines[lines.index(question) + 1:]:
        if not line.startswith("    "):
            break
        body.append(line)
    return flat(" ".join(body))


def opening_comment(path):
    """The first paragraph of a header's opening comment."""
    body = []
    for line in (root / path).read_text().splitlines():
        if line.strip() == "//" or not line.startswith("//"):
            break
        body.append(line[2:])
    return flat(" ".join(body))


def sentences(text):
    return [part for part in re.split(r"(?<=[.?!])\s+", text) if part]


FIRE = ("fact", 28, "\"The wagon caught fire.\" fails `braithwaites2.c` whenever the wagon is on "
        "fire, whoever set it")
COMPANIONS = ("fact", 27, "it moves the ped to `REL_COMPANION_GROUP`")
NEXT_MOMENT = ("fact", 24, "So a rearmed mission character holds the plug-in's weapon until the "
               "mission's next such call; how soon that comes in time is not in the scripts")
KINDS = [("fact", 24, "953 of the calls pass forceInHand, 729 of them on a held ped"),
         ("fact", 24, "427 to `WEAPON_UNARMED` (the weapon put away, the hand empty), 539 to a "
          "named weapon"),
         ("fact", 24, "`REMOVE_ALL_PED_WEAPONS` 272 (51 missions)")]
SAMPLE = "packaging/Randomizer_Config.ini"

CLAIMS = {
    ("packaging/README.txt", "What happens in story missions?"): {
        "A mission's scripts change its people's weapons often, at moments of their own: they "
        "put a weapon in someone's hand, make another weapon current, put the weapon away, or "
        "take every weapon and give one back.": KINDS,
        "So a companion the randomizer rearmed holds its weapon only until the mission's next "
        "such moment, and how soon that comes is up to the mission.": [NEXT_MOMENT],
        "When a scene of the mission loads, it gives each person the weapon the scene lists if "
        "they lack it, into the holster, and puts it in their hand only where the scene asks.": [
            ("fact", 19, "only when the ped lacks w does it give it, into the holster"),
            ("fact", 19, "only when the data's equip flag is set")],
        "No mission fails because of who holds which weapon, but some fail on what a weapon "
        "does: one fails whenever its wagon catches fire, whoever set the fire, so a companion "
        "with fire bottles or dynamite can fail it.": [
            ("fact", 19, "none is about another ped's weapon"), FIRE,
            ("fact", 28, "So a companion holding a fire bottle or dynamite can fail at least one "
             "mission")],
        "randomizer_full and randomizer_noexplosive both hand those out; the recipe \"no "
        "explosives\" in Randomizer_Config.ini takes them out.": [
            ("file", "variants/standard_pool.cpp", "\"WEAPON_THROWN_DYNAMITE\","),
            ("file", "variants/standard_pool.cpp", "\"WEAPON_THROWN_MOLOTOV\","),
            ("file", "variants/deliverables.tsv", "randomizer_noexplosive noexplosive "
             "five_choice_ammo four_choice_ammo standard_pool"),
            ("file", SAMPLE, "; Recipe: no explosives. The ammunition of "
             "randomizer_noexplosive, and no ; dynamite or fire bottles. ;[WeaponChoices] "
             ";explosiveAmmo = off ;[WeaponPool] ;WEAPON_THROWN_DYNAMITE = 0 "
             ";WEAPON_THROWN_MOLOTOV = 0")],
        "A mission also fails when an ally dies.": [
            ("fact", 23, "the fail text `ALLY_DEAD_` (\"Your ally has died.\") is in all 78 "
             "missions")],
        "In a mission, the gang members riding with you are in a group of their own, "
        "REL_COMPANION_GROUP: the randomizer rearms them but does not make them tougher unless "
        "you add that group to reinforcedGroups under [People].": [
            COMPANIONS,
            ("file", "tests/deliverables/mission_test.cpp",
             "TEST_F(MissionTest, CompanionsAreRearmedButNotReinforcedByDefault)"),
            ("file", SAMPLE, ";reinforcedGroups = REL_GANG_DUTCHS, REL_PLAYER_ALLY, "
             "REL_COMPANION_GROUP")],
        "The people of REL_GANG_DUTCHS and REL_PLAYER_ALLY, Dutch's gang and your allies, it "
        "asks the game to reinforce with 500 health and 500 armour; the game's own scripts "
        "never add more than 100 armour, and how much armour the game lets a person keep is not "
        "published.": [
            ("file", "randomizer/choices.h", "{\"REL_GANG_DUTCHS\", \"REL_PLAYER_ALLY\"}"),
            ("file", "randomizer/eligibility.cpp",
             "callNative(native::kAddArmourToPed, ped, kAllyHealth);"),
            ("fact", 5, "`ADD_ARMOUR_TO_PED`: 9 sites, all with 100")],
        "To leave missions alone, set missionPeople = leave under [People]: while a mission "
        "runs, the people a script owns keep their own weapons and are not made tougher.": [
            ("file", SAMPLE, ";[People] ;missionPeople = leave"),
            ("file", "randomizer/eligibility.cpp", "if (choices.leaveMissionPeople && "
             "isScriptOwnedInMission(ped)) { return EligibilityVerdict::RecordOnly; } if "
             "(isInAnyGroup(ped, choices.reinforcedGroups))"),
            ("file", "tests/plugin/settings_test.cpp",
             "{\"a mission's own person while the mission runs: left alone\"")],
        "Switching the randomizer off undoes nothing: people it rearmed keep its weapons until "
        "the game gives them others.": [
            ("file", "tests/plugin/main_loop_test.cpp",
             "TEST_F(MainLoopTest, SwitchedOffPassesCallNoNative)")],
    },
    ("sim/game/scripts/story_mission.h", None): {
        "A story mission, one of the game's own scripts, changing its people's weapons as often "
        "as the game's 78 story missions do (facts 19 and 21 to 27).": [
            ("fact", 24, "The helper is called 1,299 times")],
        "It sets the mission flag while it runs and creates its people as its own; a human gets "
        "its model's default weapon collection only where the creating call asks for it, so one "
        "created without it is unarmed until a moment arms it (fact 24).": [
            ("fact", 22, "is set (`SET_MISSION_FLAG(true)`) by all 78 story missions"),
            ("fact", 24, "At creation the model's default collection is given only when the "
             "creating call asks for it")],
        "A gang member added to the player's group moves to REL_COMPANION_GROUP (fact 27).": [
            COMPANIONS],
        "Then come the mission's moments, each at a tick of the plan and each of a kind fact 24 "
        "counts, in roughly its proportion: weapons given in hand through the give helper every "
        "mission carries; a weapon put away (WEAPON_UNARMED made current); a named weapon made "
        "current; every weapon taken and one given; a scene load through the loader "
        "(scene_loader.h); a cutscene's set-up that gives named weapons and makes them current; "
        "and a moment that waits on a tool, giving it again until it is current.": KINDS + [
            ("fact", 24, "Each of the 78 carries a give helper"),
            ("fact", 19, "only when the ped lacks w does it give it, into the holster"),
            ("fact", 24, "is the set-up of a cutscene"),
            ("fact", 19, "the mission gives it again until it is current")],
        "So a person the plug-in rearmed holds its weapon only until the mission's next such "
        "moment (fact 24).": [NEXT_MOMENT],
        "Each moment passes the dead over, as the scripts ask before they arm (facts 21 and "
        "24).": [("fact", 21, "The scripts do not arm the dead."),
                 ("fact", 24, "it passes the dead over unless told not to")],
    },
}

checked = 0
for (path, question), table in CLAIMS.items():
    text = answer(path, question) if question else opening_comment(path)
    where = f"{path}" + (f", {question!r}" if question else ", its opening paragraph")
    if not text:
        failures.append(f"{where}: not found")
        continue
    written = sentences(text)
    for sentence in written:
        if sentence not in table:
            failures.append(f"{where}: nothing backs the sentence {sentence!r}")
    for sentence, backings in table.items():
        if sentence not in written:
            failures.append(f"{where}: the text no longer says {sentence[:70]!r}...")
        if not backings:
            failures.append(f"{where}: {sentence[:70]!r} has no backing")
        for kind, source, words in backings:
            checked += 1
            held = flat(fact(source)) if kind == "fact" else flat((root / source).read_text())
            if flat(words) not in held:
                name = f"fact {source}" if kind == "fact" else source
                failures.append(f"{where}: {sentence[:50]!r}... rests on {name} saying "
                                f"{words!r}, which it does not")

for failure in failures:
    print("FAIL:", failure)
if checked == 0:
    print("FAIL: no claim checked")
if failures or checked == 0:
    sys.exit(1)
print(f"ok: every sentence of {len(CLAIMS)} texts rests on what backs it ({checked} backings)")
