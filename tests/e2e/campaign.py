#!/usr/bin/env python3
"""Plays whole seeded campaigns through balvorin-drive like a player who
always presses the next button, from the start screen to the end of the game.

Usage: campaign.py DRIVER GAME_FOLDER SEED...

For every seed it checks that the game ended through its own end (the
victory screen's "Konec Hry" or the play-off screen's "Konec hry"), that
score.blv then holds that screen's score as four little-endian bytes, and
that no failure was reported. Exit code 0 when every seed passes.
"""
import os
import struct
import subprocess
import sys

MAX_PRESSES = 3000       # a whole campaign takes a few hundred
MATCH_MS = 400000        # virtual time for a match at normal speed, with room


class Driver:
    def __init__(self, drive, folder):
        self.p = subprocess.Popen([drive], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True, cwd=folder, bufsize=1)
        self.output = []

    def send(self, command):
        self.p.stdin.write(command + "\n")
        self.p.stdin.flush()

    # Sends a command and reads the driver's answer up to the line that
    # `last` accepts; None when the game ended (or failed) meanwhile.
    def answer(self, command, last):
        self.send(command)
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

    def read(self, address):
        lines = self.answer("print " + address, lambda l: l.startswith(address))
        return None if lines is None else lines[-1].split("=", 1)[1]

    def shown(self):
        # The shown screens, closed by a print that always answers.
        lines = self.answer("shown\nprint medal.kolo", lambda l: l.startswith("medal.kolo"))
        return None if lines is None else [l for l in lines[:-1] if l != "ignored"]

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
        d.send(f"click {screen}.Label13")
    elif screen in ("allmatches", "matches"):
        d.send(f"click {screen}.Label13")
    elif screen in ("tables", "mstables"):
        d.send(f"click {screen}.Label8")
    elif screen == "baraze":
        # On to the finals when qualified, the return legs, else the end.
        for button in ("mslabel", "Label1", "Label9"):
            if d.read(f"baraze.{button}.enabled") == "true":
                d.send(f"click baraze.{button}")
                return True
        return False
    elif screen == "medal":
        d.send("click medal.Label94")
    elif screen == "medal2":
        last = d.read("medal2.Label2.enabled") == "true"
        d.send("click medal2.Label2" if last else "click medal2.Label94")
    elif screen == "victory":
        d.send("click victory.Label4")
    else:
        return False
    return True


def play(drive, folder, seed):
    score_file = os.path.join(folder, "score.blv")
    if os.path.exists(score_file):
        os.remove(score_file)
    d = Driver(drive, folder)
    d.send("seed " + seed)
    path, expected = [], None
    for _ in range(MAX_PRESSES):
        shown = d.shown()
        if shown is None:
            break
        if len(shown) != 1:
            return f"not one screen shown: {shown}"
        screen = shown[0]
        if not path or path[-1] != screen:
            path.append(screen)
        # The score the end-of-game buttons write.
        if screen == "victory":
            expected = d.read("victory.score")
        elif screen == "baraze":
            expected = d.read("baraze.score")
        if not press(d, screen):
            return f"no button to press on {screen}"
        d.send("idle")
    else:
        return f"no end after {MAX_PRESSES} presses: {' '.join(path[-20:])}"
    code, err = d.finish()
    route = " ".join(path)
    failures = [l for l in d.output if l.startswith("failure:") or l.startswith("FAIL")]
    if failures or code != 0 or "ended" not in d.output:
        return f"exit {code}, {failures or err.strip()[-300:]}; route: {route}"
    if path[-1] not in ("victory", "baraze"):
        return f"ended on {path[-1]}; route: {route}"
    with open(score_file, "rb") as f:
        data = f.read()
    if len(data) != 4 or struct.unpack("<i", data)[0] != int(expected):
        return f"score.blv holds {data.hex()}, the screen {expected}; route: {route}"
    print(f"seed {seed}: ended on {path[-1]} with {expected}")
    return None


def main():
    drive, folder, seeds = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = False
    for seed in seeds:
        problem = play(drive, folder, seed)
        if problem:
            print(f"seed {seed}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
