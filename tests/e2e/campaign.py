#!/usr/bin/env python3
"""Plays whole seeded campaigns through balvorin-drive like a player who
always presses the next button, from the start screen to the end of the game.

Usage: campaign.py [--route | --record OPENING.drv] DRIVER GAME_FOLDER SEED[:END]...

For every seed it checks that the game ended through its own end (the
victory screen's "Konec Hry" or the play-off screen's "Konec hry"), that
score.blv then holds that screen's score as four little-endian bytes, and
that no failure was reported; SEED:baraze or SEED:victory also checks that
the campaign ended on that screen. Exit code 0 when every seed passes. Each
campaign plays in a scratch folder that links GAME_FOLDER's data and
pictures, so tests running at the same time never share a score.blv.

--route also names, on standard error, the screens each campaign pressed
through. --record first plays the commands of OPENING.drv (its reads, its
seed and its trace left out), lets the player take over, and prints the
commands the player sent: the rest of a driver script that begins with
OPENING.drv's lines (how tests/e2e/golden.drv was made).
"""
import os
import struct
import subprocess
import sys
import tempfile

MAX_PRESSES = 3000       # a whole campaign takes a few hundred
MATCH_MS = 400000        # virtual time for a match at normal speed, with room


class Driver:
    def __init__(self, drive, folder):
        self.p = subprocess.Popen([drive], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True, cwd=folder, bufsize=1)
        self.output = []
        self.recorded = []  # the commands that play the game, without the reads

    def send(self, command, record=True):
        if record:
            self.recorded.append(command)
        self.p.stdin.write(command + "\n")
        self.p.stdin.flush()

    # Sends a command and reads the driver's answer up to the line that
    # `last` accepts; None when the game ended (or failed) meanwhile.
    def answer(self, command, last):
        self.send(command, record=False)
        lines = []
        while True:
            line = self.p.stdout.readline()
            if not line:
                return None
            line = line.rstrip("\n")
            self.output.append(line)
            if line.startswith("failure:") or line.startswith("FAIL"):
                return None
            lines.append(line)
            if last(line):
                return lines

    # A line of the recorded script that the driver is not sent now: a
    # comment, or a print that checks what the trace does not show.
    def note(self, line):
        self.recorded.append(line)

    def checkpoint(self, *addresses):
        for address in addresses:
            self.note("print " + address)

    def read(self, address):
        lines = self.answer("print " + address, lambda l: l.startswith(address))
        return None if lines is None else lines[-1].split("=", 1)[1]

    def shown(self):
        # The shown screens, closed by a print that always answers.
        lines = self.answer("shown\nprint medal.kolo", lambda l: l.startswith("medal.kolo"))
        return None if lines is None else [l for l in lines[:-1] if l != "ignored"]

    def stop(self):
        if self.p.poll() is None:
            self.p.kill()
            self.p.wait()

    def finish(self):
        try:
            self.p.stdin.close()
        except BrokenPipeError:
            pass
        rest = self.p.stdout.read()
        self.output.extend(rest.splitlines())
        err = self.p.stderr.read()
        return self.p.wait(), err


# The next button of each screen a player meets.
def press(d, screen):
    if screen == "start":
        d.send("click start.Image3")
    elif screen in ("main", "ms", "rosters", "msrosters"):
        d.send(f"click {screen}.Label10")
    elif screen in ("match", "msmatch"):
        d.send(f"until {MATCH_MS} {screen}.Label13.enabled true")
        d.checkpoint(*(f"{screen}.{f}" for f in ("team1", "score1", "score2", "team2")))
        d.send(f"click {screen}.Label13")
    elif screen in ("allmatches", "matches"):
        d.send(f"click {screen}.Label13")
    elif screen in ("tables", "mstables"):
        d.send(f"click {screen}.Label8")
    elif screen == "baraze":
        # On to the finals when qualified, the return legs, else the end.
        for button in ("mslabel", "Label1", "Label9"):
            if d.read(f"baraze.{button}.enabled") == "true":
                if button != "Label1":
                    d.checkpoint("baraze.score", "baraze.q")
                d.send(f"click baraze.{button}")
                return True
        return False
    elif screen == "medal":
        d.checkpoint("medal.kolo")
        d.send("click medal.Label94")
    elif screen == "medal2":
        d.checkpoint("medal.kolo")
        last = d.read("medal2.Label2.enabled") == "true"
        d.send("click medal2.Label2" if last else "click medal2.Label94")
    elif screen == "victory":
        d.checkpoint("victory.gold", "victory.silver", "victory.bronze", "victory.score")
        d.send("click victory.Label4")
    else:
        return False
    return True


# The screens pressed, in order, a run of presses on one screen as SCREEN*N.
def route_of(presses):
    runs = []
    for screen in presses:
        if runs and runs[-1][0] == screen:
            runs[-1][1] += 1
        else:
            runs.append([screen, 1])
    return " ".join(s if n == 1 else f"{s}*{n}" for s, n in runs)


# Commands that change nothing in the game; an opening's other commands
# are played before the player takes over.
READS = ("seed", "trace", "print", "shown", "expect")


def opening_commands(path):
    with open(path) as f:
        lines = [l.strip() for l in f]
    return [l for l in lines if l and not l.startswith("#") and l.split()[0] not in READS]


# What a recorded script says and checks when a screen first comes up.
STAGES = {
    "baraze": ("# The play-off screen; the group's final table on the hub.",
               [f"main.{f}{n}" for n in (1, 2, 3) for f in ("tn", "pts")]),
    "mstables": ("# The finals: the drawn groups, then the three group matchdays.", []),
    "medal": ("# The knock-out rounds; the finals group's table on the hub.",
              [f"ms.{f}{n}" for n in (1, 2, 3, 4) for f in ("tn", "pts")]),
    "victory": ("# The evaluation: the medals and the final score, saved by \"Konec Hry\".", []),
}


# Plays one seeded campaign in FOLDER (where score.blv is written), after
# the commands of OPENING when given. Gives (problem or None, driver, presses).
def play(drive, folder, seed, opening=()):
    score_file = os.path.join(folder, "score.blv")
    if os.path.exists(score_file):
        os.remove(score_file)
    d = Driver(drive, folder)
    d.send("seed " + seed)
    for command in opening:
        d.send(command)
    presses, expected = [], None
    for _ in range(MAX_PRESSES):
        shown = d.shown()
        if shown is None:
            break
        if len(shown) != 1:
            return f"not one screen shown: {shown}", d, presses
        screen = shown[0]
        if screen not in presses and screen in STAGES:
            d.note(STAGES[screen][0])
            d.checkpoint(*STAGES[screen][1])
        presses.append(screen)
        # The score the end-of-game buttons write.
        if screen == "victory":
            expected = d.read("victory.score")
        elif screen == "baraze":
            expected = d.read("baraze.score")
        if not press(d, screen):
            return f"no button to press on {screen}", d, presses
        d.send("idle")
    else:
        return f"no end after {MAX_PRESSES} presses: {route_of(presses[-20:])}", d, presses
    code, err = d.finish()
    route = route_of(presses)
    failures = [l for l in d.output if l.startswith("failure:") or l.startswith("FAIL")]
    if failures or code != 0 or "ended" not in d.output:
        return f"exit {code}, {failures or err.strip()[-300:]}; route: {route}", d, presses
    if presses[-1] not in ("victory", "baraze"):
        return f"ended on {presses[-1]}; route: {route}", d, presses
    with open(score_file, "rb") as f:
        data = f.read()
    if len(data) != 4 or struct.unpack("<i", data)[0] != int(expected):
        return f"score.blv holds {data.hex()}, the screen {expected}; route: {route}", d, presses
    d.score = expected
    return None, d, presses


# A folder of its own for the game: the game folder's data and pictures,
# and a score.blv that no other test writes at the same time.
def own_folder(game_folder, scratch):
    for part in ("data", "images"):
        os.symlink(os.path.abspath(os.path.join(game_folder, part)), os.path.join(scratch, part))
    return scratch


def main():
    args = sys.argv[1:]
    opening, record, route = (), False, False
    if args and args[0] == "--route":
        route, args = True, args[1:]
    elif args and args[0] == "--record" and len(args) > 1:
        record, route, opening, args = True, True, opening_commands(args[1]), args[2:]
    if len(args) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    drive, folder, seeds = os.path.abspath(args[0]), args[1], args[2:]
    failed = False
    for arg in seeds:
        seed, _, end = arg.partition(":")
        with tempfile.TemporaryDirectory(prefix="balvorin-campaign-") as scratch:
            problem, d, presses = play(drive, own_folder(folder, scratch), seed, opening)
            d.stop()  # a campaign cut short leaves its driver running
        if not problem and end and presses[-1] != end:
            problem = f"ended on {presses[-1]}, not on {end}; route: {route_of(presses)}"
        if problem:
            print(f"seed {seed}: {problem}")
            failed = True
            continue
        print(f"seed {seed}: ended on {presses[-1]} with {d.score}", file=sys.stderr if record else sys.stdout)
        if record:
            # The commands that replay this campaign: the opening's own
            # lines stand first, in the script that uses this list.
            last_click = max(i for i, c in enumerate(d.recorded) if c.startswith("click"))
            print("\n".join(d.recorded[1 + len(opening):last_click + 1]))
        if route:
            print(f"seed {seed}: {route_of(presses)}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
