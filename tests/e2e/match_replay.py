#!/usr/bin/env python3
"""Replays the user's matches of whole seeded campaigns minute by minute and
recomputes them on its own from the traced draws.

Usage: match_replay.py DRIVER GAME_FOLDER SEED...

A player presses through each campaign; on the line-up screens it moves the
balance bar and makes substitutions at random, in a match it may change the
speed and pause once to change the line-up again. After every kick-off and
resume it recomputes the four strengths, the working values and the name
store from the line-up; after every minute it recomputes, from that
minute's traced draws, what the clock and the naming steps must have left
on the match screen (minute, possession, chances, scores, damping, red
cards, event slots, names and penalty marks) and compares it field by field.
Exit code 0 when nothing differs.
"""
import math, os, random, subprocess, sys, tempfile

DRIVE, GAME = os.path.abspath(sys.argv[1]), sys.argv[2]
rng = random.Random(0)
SLOTS = list(range(1, 10)) + list(range(11, 20))
USER = "Česká republika"
CODES = {**{str(c): c for c in range(1, 5)}, "5": 5, "6": 5, "7": 6, "8": 6, "9": 7, "10": 7, "11": 7,
         "12": 8, "13": 8, "14": 8, "15": 9, "16": 9, "17": 9, "18": 10, "19": 10, "20": 10, "24": 10,
         "21": 11, "22": 11, "23": 11, "25": 11}
ORDER = [[str(c) for c in range(1, 26) if CODES[str(c)] == p] for p in range(1, 12)]
problems = []

def bad(msg):
    problems.append(msg)
    print("MISMATCH:", msg)
    if len(problems) > 30: sys.exit(1)

class D:
    def __init__(s, folder):
        s.p = subprocess.Popen([DRIVE], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                               cwd=folder, bufsize=1)
        s.n = 0
    def run(s, *cmds):
        s.n += 1
        tag = f"jmena.t7"
        for c in cmds: s.p.stdin.write(c + "\n")
        s.p.stdin.write(f"print {tag}\n"); s.p.stdin.flush()
        out = []
        while True:
            l = s.p.stdout.readline()
            if not l: raise SystemExit("driver ended: " + "\n".join(out[-20:]))
            l = l.rstrip("\n")
            if l.startswith("failure:") or l.startswith("FAIL"): raise SystemExit(l)
            if l.startswith(tag + "=") or l.startswith(tag + ".caption="): return out
            out.append(l)
    def read(s, *addrs):
        out = s.run(*("print " + a for a in addrs))
        vals = {}
        for l in out:
            if "=" in l and not l.startswith(">") and not l.startswith("draw"):
                k, v = l.split("=", 1); vals[k] = v
        return [vals[a] if a in vals else vals.get(a + ".text", vals.get(a + ".caption")) for a in addrs], out

def num(t): return float(t)
def fl(x): return math.floor(x)

MFIELDS = ["minuta", "team1us", "team1os", "team2us", "team2os", "drzeni1", "drzeni2", "ball.left",
           "score1", "score2", "polocas1", "polocas2", "helpdm1", "helpdm2", "sk1", "sk2", "redcard",
           "maintimer.enabled", "othertimer.enabled", "othertimer2.enabled", "Label12.enabled", "Label13.enabled",
           "score1.color", "polocas1.color", "zav1.color", "team1", "team2", "spd", "maintimer.interval", "speed"] + \
          [f"z{n}" for n in range(1, 9)] + [f"textminuta{k}" for k in SLOTS] + [f"textname{k}" for k in SLOTS] + \
          [f"i{k}.visible" for k in SLOTS] + [f"i{k}.picture" for k in SLOTS]
JFIELDS = [f"pen{k}" for k in range(1, 23)] + [f"Text{k}" for k in range(1, 23)]

def state(d, scr):
    addrs = [f"{scr}.{f}" for f in MFIELDS] + [f"jmena.{f}" for f in JFIELDS]
    vals, out = d.read(*addrs)
    st = {}
    for f, v in zip(MFIELDS + ["J" + f for f in JFIELDS], vals): st[f] = v
    return st, out

def parse_trace(lines):
    """[(handler, tokens)] with tokens 'R' or float."""
    ev = []
    for l in lines:
        if l.startswith("> "): ev.append([l[2:], []])
        elif l == "reseed": ev[-1][1].append("R") if ev else None
        elif l.startswith("draw "): ev[-1][1].append(float(l[5:]))
    return ev

NUMF = {"team1us", "team1os", "team2us", "team2os"}
def compare(where, sim, real, keys):
    for k in keys:
        a, b = sim[k], real[k]
        if k in NUMF or k.startswith("z") and k[1:].isdigit():
            if abs(num(a) - num(b)) > 1e-9: bad(f"{where}: {k} sim {a} real {b}")
        elif str(a) != str(b): bad(f"{where}: {k} sim {a!r} real {b!r}")

def ftext(x):
    if x == int(x): return str(int(x))
    return repr(x)

class Sim:
    def __init__(s, st, scr):
        s.s = dict(st); s.scr = scr; s.q = scr == "match"
    def take(s, toks, reseed):
        if reseed:
            if not toks or toks[0] != "R": bad(f"expected reseed, got {toks[:1]} minute {s.s['minuta']}"); return 0.0
            toks.pop(0)
        if not toks or toks[0] == "R": bad(f"expected draw, got {toks[:1]} minute {s.s['minuta']}"); return 0.0
        return toks.pop(0)
    def free(s, first):
        for k in range(first, first + 9):
            if s.s[f"textminuta{k}"] == "": return k
        return 0
    def handover(s):
        s.s["maintimer.enabled"] = "false"; s.s["othertimer.enabled"] = "true"
    def goal(s, home, toks):
        st = s.s
        sc = "score1" if home else "score2"; at = "team1us" if home else "team2us"
        if not home and s.q:
            f = {1: .8, 2: .6, 3: .5, 4: .4}.get(int(st[sc]), 1)
            if f != 1: st[at] = ftext(fl(num(st[at]) * f))
            st[sc] = str(int(st[sc]) + 1)
        else:
            st[sc] = str(int(st[sc]) + 1)
            f = {3: .8, 4: .7, 5: .6, 6: .5}.get(int(st[sc]), 1)
            if f != 1: st[at] = ftext(fl(num(st[at]) * f))
        k = s.free(1 if home else 11)
        if k:
            st[f"textminuta{k}"] = st["minuta"]
            st[f"textname{k}"] = str(fl(s.take(toks, False) * 24) + 2)
            st[f"i{k}.visible"] = "true"
            st[f"Jpen{k}"] = str(fl(s.take(toks, False) * 10))
        s.handover()
    def tick(s, toks):
        st = s.s
        if num(st["minuta"]) < 90:
            st["minuta"] = str(fl(num(st["minuta"])) + 1)
            st["helpdm1"] = str(fl(s.take(toks, True) * 100) + 1)
            st["helpdm2"] = str(fl(s.take(toks, True) * 100) + 1)
            ht = int(st["helpdm1"]) + fl(num(st["team1us"]) / 80)
            at = int(st["helpdm2"]) + fl(num(st["team2us"]) / 80)
            if at > ht:
                st["ball.left"] = str(int(st["ball.left"]) + 20); st["drzeni1"] = str(int(st["drzeni1"]) - 1); st["drzeni2"] = str(int(st["drzeni2"]) + 1)
            else:
                st["ball.left"] = str(int(st["ball.left"]) - 20); st["drzeni1"] = str(int(st["drzeni1"]) + 1); st["drzeni2"] = str(int(st["drzeni2"]) - 1)
            sizes = [26, 25, 26, 25, 25, 24, 25, 24] if s.q else [25, 24, 25, 24, 25, 24, 25, 24]
            for n in range(1, 9):
                P = int(st["drzeni1"] if n <= 4 else st["drzeni2"])
                st[f"z{n}"] = str(fl(P / 40) + fl(s.take(toks, True) * sizes[n - 1]) + 1)
            for n in range(1, 9):
                a = num(st["team1us"] if n <= 4 else st["team2us"]); o = num(st["team2os"] if n <= 4 else st["team1os"])
                st[f"z{n}"] = str(int(st[f"z{n}"]) + fl(a / 70) - fl(o / 70))
            st["sk1"] = str(sum(int(st[f"z{n}"]) for n in range(1, 5)))
            st["sk2"] = str(sum(int(st[f"z{n}"]) for n in range(5, 9)))
            if int(st["sk1"]) >= 91: s.goal(True, toks)
            if int(st["sk2"]) >= 91: s.goal(False, toks)
            if num(st["minuta"]) <= 45:
                st["polocas1"] = st["score1"]; st["polocas2"] = st["score2"]
        if num(st["minuta"]) == 45:
            st["polocas1.color"] = st["zav1.color"] = "255,255,255"
        if num(st["minuta"]) == 90:
            st["score1.color"] = "255,255,255"; st["maintimer.enabled"] = "false"
            st["Label13.enabled"] = "true"; st["Label12.enabled"] = "false"
        st["redcard"] = str(fl(s.take(toks, True) * 2000))
        rc = int(st["redcard"])
        if rc in (339, 467):
            home = rc == 339; k = s.free(1 if home else 11)
            if k:
                st[f"textminuta{k}"] = st["minuta"]
                st[f"textname{k}"] = str(fl(s.take(toks, False) * 11) + 1)
                st[f"i{k}.picture"] = "images/rcrd.blv"; st[f"i{k}.visible"] = "true"
                for f in (("team1us", "team1os") if home else ("team2us", "team2os")):
                    st[f] = ftext(fl(num(st[f]) * 0.9))
            s.handover()
        if toks: bad(f"tick minute {st['minuta']}: draws left over {toks}")
    def naming(s, user_home):
        st = s.s
        order = [(1, 0), (11, 11)] if user_home else [(11, 0), (1, 11)]
        for first, off in order:
            for k in range(first, first + 9):
                for p in range(1, 12):
                    if st[f"textname{k}"] in ORDER[p - 1]:
                        st[f"textname{k}"] = st[f"JText{p + off}"] + st[f"Jpen{k}"]
    def other(s):
        st = s.s
        for k in SLOTS: st[f"Jpen{k}"] = " (pen.)" if st[f"Jpen{k}"] == "5" else ""
        if st["team1"] == USER: s.naming(True)
        else: st["othertimer2.enabled"] = "true"
        st["othertimer.enabled"] = "false"; st["maintimer.enabled"] = "true"
    def other2(s):
        s.naming(False); s.s["othertimer2.enabled"] = "false"; s.s["maintimer.enabled"] = "true"
    def apply(s, events):
        for h, toks in events:
            scr, hn = h.split(".", 1)
            if scr != s.scr: 
                if toks: bad(f"foreign handler {h} drew {toks}")
                continue
            toks = list(toks)
            if hn == "maintimer_Timer": s.tick(toks)
            elif hn == "othertimer_Timer": s.other()
            elif hn == "othertimer2_Timer": s.other2()
            if hn != "maintimer_Timer" and toks: bad(f"{h} drew {toks}")

CMP = [f for f in MFIELDS if f not in ("spd", "maintimer.interval", "speed")] + ["J" + f for f in JFIELDS]

def band(w):
    d = fl(w / 50)
    if w < 500: return 60 - d, fl(w / 63)
    if w < 1000: return 30 - d, fl(w / 55)
    if w < 1500: return -d, fl(w / 45)
    return -45 - d, fl(w / 35)

# The line-up file of every team of a campaign, by its team name.
LINEUP_FILES = {
    "Andorra": "andorra",
    "Arménie": "armenia",
    "Česká republika": "czech",
    "Finsko": "finland",
    "Makedonie": "macedonia",
    "Nizozemsko": "netherlands",
    "Rumunsko": "romania",
    "Albánie": "albania",
    "Dánsko": "denmark",
    "Gruzie": "georgia",
    "Kazachstán": "kazakhstan",
    "Řecko": "greece",
    "Turecko": "turkey",
    "Ukrajina": "ukraine",
    "Estonsko": "estonia",
    "Lichtenštejnsko": "liecht",
    "Lotyšsko": "latvia",
    "Lucembursko": "luxembourg",
    "Portugalsko": "portugal",
    "Rusko": "russia",
    "Slovensko": "slovakia",
    "Faerské ostrovy": "faorene",
    "Francie": "france",
    "Irsko": "ireland",
    "Izrael": "israel",
    "Kypr": "cyprus",
    "Švýcarsko": "switzerland",
    "Bělorusko": "belarus",
    "Itálie": "italy",
    "Moldavsko": "moldova",
    "Norsko": "norway",
    "Skotsko": "scotland",
    "Slovinsko": "slovenia",
    "Anglie": "england",
    "Ázerbajdžan": "azerbaj",
    "Polsko": "poland",
    "Rakousko": "austria",
    "Severní Irsko": "nireland",
    "Wales": "wales",
    "Belgie": "belgium",
    "Bosna a Herc.": "bosnia",
    "Litva": "lithuania",
    "San Marino": "smarino",
    "Srbsko a Č.Hora": "serbia",
    "Španělsko": "spain",
    "Bulharsko": "bulgaria",
    "Chorvatsko": "croatia",
    "Island": "iceland",
    "Maďarsko": "hungary",
    "Malta": "malta",
    "Švédsko": "sweden",
    "Německo": "germany",
    "Brazílie": "brazil",
    "Argentina": "argentina",
    "Nigérie": "nigeria",
    "Senegal": "senegal",
    "Japonsko": "japan",
    "Korea": "korea",
    "Kamerun": "cameroon",
    "Austrálie": "australia",
    "Uruguay": "uruguay",
    "Paraguay": "paraguay",
    "Ekvádor": "ecuador",
    "Kolumbie": "colombia",
    "Venezuela": "venezuela",
    "Chile": "chile",
    "Mexiko": "mexico",
    "USA": "usamax",
    "Kostarika": "costarica",
    "Jamajka": "jamajca",
    "Trinidad a T.": "trinidad",
    "Kanada": "canada",
    "Saúdská Arábie": "saudi",
    "Čína": "china",
    "Írán": "iran",
    "Irák": "iraq",
    "Kuvajt": "kuwait",
    "Jižní Afrika": "safrica",
    "Egypt": "egypt",
    "Tunisko": "tunisia",
    "Maroko": "morocco",
    "Zimbabwe": "zimbabwe",
}

def kickoff_check(d, lu, scr, before, newmatch):
    """before: line-up fields read before the click; checks the match after."""
    g = lambda f: before[f]
    w = int(g("hodnota.width"))
    tf = sum(fl(num(g(f"f{r}"))) for r in range(1, 12))
    dd, aa = band(w)
    us = aa + sum(fl(num(g(f"us{r}"))) for r in range(1, 12))
    os_ = dd + sum(fl(num(g(f"os{r}"))) for r in range(1, 12))
    q = g("htq") if g("team1") == USER else g("atq")
    us += fl(num(q) / 2); os_ += fl(num(q) / 2)
    home = g("team1") == USER
    oq = g("atq") if home else g("htq")
    oa = fl(num(oq) / 2) + fl(num(g("randform"))) + fl(num(g("s_us")))
    od = fl(num(oq) / 2) + fl(num(g("randform"))) + fl(num(g("s_os")))
    t1us, t1os, t2us, t2os = (us + tf, os_ + tf, oa, od) if home else (oa, od, us + tf, os_ + tf)
    if scr == "match":
        t2us = fl(t2us) * 0.93; t1us = fl(t1us) * 1.05
    vals, _ = d.read(*[f"{scr}.{f}" for f in ("team1us", "team1os", "team2us", "team2os")],
                     f"{lu}.t_us", f"{lu}.t_os", f"{lu}.totalform", *[f"jmena.Text{k}" for k in range(1, 23)],
                     f"{scr}.minuta", f"{scr}.maintimer.enabled")
    for name, exp, got in zip(("team1us", "team1os", "team2us", "team2os", "t_us", "t_os", "totalform"),
                              (t1us, t1os, t2us, t2os, us, os_, tf), vals[:7]):
        if abs(exp - num(got)) > 1e-9: bad(f"kickoff {scr} {name}: expected {exp} got {got} (w={w})")
    names = vals[7:29]
    for k in range(1, 12):
        if names[k - 1] != g(f"name{k}"): bad(f"kickoff jmena.Text{k} {names[k-1]!r} vs row {g(f'name{k}')!r}")
    if newmatch:
        opp = g("team2") if home else g("team1")
        stem = LINEUP_FILES.get(opp, "neutral") if scr == "msmatch" else LINEUP_FILES.get(opp)
        path = os.path.join(GAME, "data", stem + ".blv")
        lines = open(path, "rb").read().decode("cp1250").split("\n")
        lines = [l[:-1] if l.endswith("\r") else l for l in lines]
        for n in range(11):
            if names[11 + n] != lines[n]: bad(f"kickoff jmena.Text{12+n} {names[11+n]!r} vs {stem} line {n+1} {lines[n]!r}")
    if vals[30] != "true": bad("clock not running after kick-off")

LUF = ["hodnota.width", "htq", "atq", "s_us", "s_os", "randform", "team1", "team2", "Label10", "changes"] + \
      [f"{c}{r}" for r in range(1, 17) for c in ("us", "os", "f", "name", "pos")]

def lineup_fields(d, lu):
    vals, _ = d.read(*[f"{lu}.{f}" for f in LUF])
    return dict(zip(LUF, vals))

def fiddle(d, lu, scr):
    """Random balance moves and a random swap on the line-up screen; checks R10."""
    for _ in range(rng.randrange(0, 6)):
        d.run(f"click {lu}.Image{rng.choice((4, 5))}")
    if rng.random() < 0.6:
        before = lineup_fields(d, lu)
        k, j = rng.randrange(1, 12), rng.randrange(1, 6)
        d.run(f"click {lu}.out{k}", "idle")
        opened, _ = d.read(f"{lu}.in{j}.enabled")
        if opened[0] == "true":
            d.run(f"click {lu}.in{j}", "idle")
            after = lineup_fields(d, lu)
            (minute,), _ = d.read(f"{scr}.minuta")
            m = num(minute)
            exp = int(before["changes"]) - (1 if 0 < m < 90 else 0)
            if int(after["changes"]) != exp: bad(f"swap at minute {minute}: changes {before['changes']} -> {after['changes']}")
            for c in ("us", "os", "f", "name", "pos"):
                if after[f"{c}{k}"] != before[f"{c}{11+j}"] or after[f"{c}{11+j}"] != before[f"{c}{k}"]:
                    bad(f"swap rows {k},{11+j} column {c}")
        elif int(before["changes"]) > 0: bad("bench did not open with changes left")

# "Volby trenéra", line-up changes, "Pokračovat": the match carries on
# where it stood, with strengths recomputed from the line-up.
def pause_and_resume(d, scr, lu, st):
    d.run(f"click {scr}.Label12")
    v, _ = d.read(f"{lu}.Label10", f"{scr}.maintimer.enabled", f"{lu}.visible")
    if v != ["Pokračovat", "false", "true"]: bad(f"pause: {v}")
    fiddle(d, lu, scr)
    before = lineup_fields(d, lu)
    d.run("trace on", f"click {lu}.Label10", "trace off")
    kickoff_check(d, lu, scr, before, False)
    st2, _ = state(d, scr)
    for f in ("minuta", "score1", "score2", "drzeni1", "ball.left") + tuple(f"textname{k}" for k in SLOTS):
        if st2[f] != st[f]: bad(f"resume changed {f}: {st[f]} -> {st2[f]}")
    return st2

def play_match(d, scr, lu):
    fiddle(d, lu, scr)
    before = lineup_fields(d, lu)
    newmatch = before["Label10"] != "Pokračovat"
    d.run("trace on", f"click {lu}.Label10", "trace off")
    kickoff_check(d, lu, scr, before, newmatch)
    st, _ = state(d, scr)
    if newmatch:
        for k in SLOTS:
            if st[f"textminuta{k}"] or st[f"textname{k}"] or st[f"i{k}.visible"] != "false": bad(f"reset slot {k}")
        if st["minuta"] != "0" or st["drzeni1"] != "50" or st["ball.left"] != "4750": bad("reset minute/possession")
    if rng.random() < 0.3:
        d.run(f"click {scr}.Image{rng.choice((4, 5))}")
    pause_at = rng.randrange(2, 89) if rng.random() < 0.7 else None
    if rng.random() < 0.15:  # before the first minute: a swap then costs nothing
        st = pause_and_resume(d, scr, lu, st)
    sim = Sim(st, scr)
    while True:
        interval = int(st["maintimer.interval"])
        out = d.run("trace on", f"wait {interval}", "idle", "trace off")
        ev = parse_trace(out)
        sim.apply(ev)
        st, _ = state(d, scr)
        compare(f"{scr} minute {st['minuta']}", sim.s, st, CMP)
        sim = Sim(st, scr)  # resync
        if st["maintimer.enabled"] == "false" and st["othertimer.enabled"] == "false" and st["othertimer2.enabled"] == "false":
            if st["Label13.enabled"] == "true": return st
            bad(f"clock stopped at {st['minuta']}"); return st
        if pause_at is not None and int(st["minuta"]) >= pause_at and st["Label12.enabled"] == "true":
            pause_at = None
            st = pause_and_resume(d, scr, lu, st); sim = Sim(st, scr)

def campaign(SEED):
    rng.seed(int(SEED))
    with tempfile.TemporaryDirectory() as tmp:
        for part in ("data", "images"): os.symlink(os.path.abspath(os.path.join(GAME, part)), os.path.join(tmp, part))
        d = D(tmp)
        d.run("seed " + SEED)
        matches = 0
        for _ in range(3000):
            out = d.run("shown")
            shown = [l for l in out if l and "=" not in l and l != "ignored" and not l.startswith(">")]
            if not shown: break
            s = shown[0]
            if s in ("rosters", "msrosters"):
                scr = "match" if s == "rosters" else "msmatch"
                st = play_match(d, scr, s); matches += 1
                d.run(f"click {scr}.Label13", "idle")
                continue
            if s == "start": d.run("click start.Image3")
            elif s in ("main", "ms"): d.run(f"click {s}.Label10", "idle")
            elif s in ("allmatches", "matches"): d.run(f"click {s}.Label13", "idle")
            elif s in ("tables", "mstables"): d.run(f"click {s}.Label8", "idle")
            elif s == "baraze":
                for b in ("mslabel", "Label1", "Label9"):
                    v, _ = d.read(f"baraze.{b}.enabled")
                    if v[0] == "true": break
                if b == "Label9": break
                d.run(f"click baraze.{b}", "idle")
            elif s == "medal": d.run("click medal.Label94", "idle")
            elif s == "medal2":
                v, _ = d.read("medal2.Label2.enabled")
                if v[0] == "true": break
                d.run("click medal2.Label94", "idle")
            else: break
        d.p.kill()
        d.p.wait()
        print(f"seed {SEED}: {matches} matches, {len(problems)} problems", flush=True)


for seed in sys.argv[3:]:
    campaign(seed)
sys.exit(1 if problems else 0)
