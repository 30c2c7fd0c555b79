"""Reads velmora-cal --accuracy --json with Python's JSON parser and checks
each object against the text form and against the instants --events prints.

Usage: accuracy_check.py PATH-TO-velmora-cal
"""
import json
import re
import subprocess
import sys
import unittest

CAL = sys.argv.pop(1) if len(sys.argv) > 1 else "velmora-cal"
RANGE = "1645:2200"


def run(*args):
    return subprocess.run([CAL, *args], check=True, stdout=subprocess.PIPE, text=True).stdout


class AccuracyJson(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        lines = run("--accuracy", "--json", RANGE).splitlines()
        cls.objects = [json.loads(line) for line in lines]
        cls.events, cls.summary = cls.objects[:-1], cls.objects[-1]["summary"]
        cls.text = run("--accuracy", RANGE).splitlines()

    def test_summary_counts_the_events(self):
        other = [e for e in self.events if e["dateDiffers"]]
        near = [e for e in self.events if not e["dateDiffers"]]
        self.assertEqual(self.summary["contested"], len(self.events))
        for kind in ("solar term", "new moon"):
            self.assertEqual(self.summary["otherDay"][kind], sum(e["kind"] == kind for e in other))
            self.assertEqual(self.summary["nearMidnightOnly"][kind], sum(e["kind"] == kind for e in near))
        # The figure measured from --events with the ΔT of Espenak and Meeus.
        self.assertEqual(len(other), 20)
        self.assertEqual([e["date"] for e in other[:3]], ["1951-12-23", "1979-01-21", "2021-12-22"])

    def test_text_summary_has_the_json_counts(self):
        # Over this range the terms and the new moons differ in both counts
        # (12 and 8 on another day, 12 and 2 within the error only), so a
        # figure printed in the wrong place shows.
        last = self.text[-1]
        numbers = [int(n) for n in re.findall(r"\d+", last.split(":", 1)[1])]
        s = self.summary
        self.assertEqual(last.split(":", 1)[0], "%d-%d" % (s["first"], s["last"]))
        self.assertEqual(numbers, [
            s["contested"], s["otherDay"]["solar term"] + s["otherDay"]["new moon"],
            s["otherDay"]["solar term"], s["otherDay"]["new moon"],
            s["contested"] - sum(s["otherDay"].values()),
            s["nearMidnightOnly"]["solar term"], s["nearMidnightOnly"]["new moon"],
            s["errorBoundSeconds"]["solar term"], s["errorBoundSeconds"]["new moon"],
            s["leapMonthsMoved"]], last)
        self.assertEqual(sum(s["nearMidnightOnly"].values()), numbers[4])

    def test_each_object_is_consistent(self):
        dates = [e["instant"] for e in self.events]
        self.assertEqual(dates, sorted(dates))
        for e in self.events:
            self.assertEqual(e["instant"][:10], e["date"])
            self.assertEqual(e["modernInstant"][:10], e["modernDate"])
            self.assertEqual(e["dateDiffers"], e["modernDate"] != e["date"])
            self.assertEqual(e["nearMidnight"], abs(e["fromMidnightSeconds"]) <= e["errorBoundSeconds"])
            self.assertTrue(e["dateDiffers"] or e["nearMidnight"])
            self.assertEqual(e["errorBoundSeconds"], 45 if e["kind"] == "solar term" else 55)

    def test_text_has_the_same_events(self):
        body = self.text[2:-1]
        self.assertEqual(len(body), len(self.events))
        for line, e in zip(body, self.events):
            self.assertTrue(line.startswith(e["date"] + "  " + e["name"]), line)
            self.assertIn(e["instant"], line)
            self.assertIn(e["modernInstant"], line)
            self.assertTrue(line.endswith(e["page"]), line)

    def test_instants_are_those_of_events(self):
        for e in self.events:
            year = e["date"][:4]
            rows = [r for r in run("--events", year).splitlines()[2:] if r[33:] == e["name"]]
            self.assertTrue(any(r[:10] == e["date"] for r in rows), e)


if __name__ == "__main__":
    unittest.main(verbosity=1)
