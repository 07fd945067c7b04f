"""The resource builder, from small sources to the files that the game reads."""

import os
import shutil
import subprocess
import unittest

import numpy
from PIL import Image

from support import TITLE, BuilderTest, numbers, svg

from resources.errors import SourceError
from resources.workshop import usable_processors

RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)
BEEP = "beep.mp3: {layers: [{synth: 0.3 pinknoise}]}"


def dot(name, colour="red"):
    return f'<rect picture="{name}" width="2" height="2" fill="{colour}"/>'


class DrawingTest(BuilderTest):
    def test_a_picture_shows_its_view_of_what_another_file_draws(self):
        self.build({
            "assets/art/palette.yaml": 'paint: "#FF0000"',
            "assets/art/parts.svg": svg('<rect id="tile" x="4" y="4" width="2" height="2" fill="$paint"/>'),
            "assets/art/icons.svg": svg("""
                <g view="4 4 4 4" size="16x16">
                  <use picture="tile.png" href="#tile"/>
                  <g transform="translate(6 6)" fill="blue"><rect picture="lid.png" width="2" height="2"/></g>
                </g>"""),
        })
        seen = {name: (image.size, image.getpixel((4, 4)), image.getpixel((12, 12)))
                for name, image in self.frames("gameAtlas_p").items()}
        self.assertEqual(seen, {"tile.png": ((16, 16), RED, CLEAR), "lid.png": ((16, 16), CLEAR, BLUE)})

    def test_variants_and_templates_keep_their_own_values_and_ids(self):
        self.build({
            "assets/art/kit.svg": svg("""
                <template id="bar" let="length = 1; colour = 'red'">
                  <clipPath id="cut"><rect width="{length}" height="1"/></clipPath>
                  <rect width="8" height="1" fill="{colour}" clip-path="url(#cut)"/>
                </template>"""),
            "assets/art/bars.svg": svg("""
                <g each="n in 2, 4" picture="bars_{n}.png">
                  <use href="#bar"/>
                  <use href="#bar" y="1" let="length = n * 2; colour = 'blue'"/>
                </g>"""),
        })
        counts = {name: {colour: count for count, colour in image.getcolors() if colour != CLEAR}
                  for name, image in self.frames("gameAtlas_p").items()}
        self.assertEqual(counts, {"bars_2.png": {RED: 1, BLUE: 4}, "bars_4.png": {RED: 1, BLUE: 8}})

    def test_a_picture_in_a_folder_is_a_whole_file_with_straight_alpha(self):
        self.build({"assets/art/a.svg": svg(
            '<rect picture="spark.png" folder="." width="2" height="2" fill="red" opacity=".5"/>')})
        self.assertEqual(list(self.outputs()), ["spark.png"])
        with Image.open(self.out / "spark.png") as image:
            self.assertEqual((image.size, image.getpixel((0, 0))), ((8, 8), (255, 0, 0, 128)))


class AtlasTest(BuilderTest):
    def test_trimmed_frames_of_many_sizes_come_back_whole_and_in_place(self):
        self.build({"assets/art/a.svg": svg("""
            <rect each="n in 1..32" picture="{n}.png" x="{n}" y="{n * 3}" fill="rgb({n}, 0, 0)"
                  width="{n * 37 % 800 + 1}" height="{n * 211 % 800 + 1}"/>""", side=901)})
        self.assertTrue((self.out / "gameAtlas_p1.png").exists())
        frames = self.frames("gameAtlas_p")
        for n in range(1, 33):
            expected = Image.new("RGBA", (901, 901))
            expected.paste((n, 0, 0, 255), (n, n * 3, n + n * 37 % 800 + 1, n * 3 + n * 211 % 800 + 1))
            self.assertTrue(frames[f"{n}.png"].tobytes() == expected.tobytes(), f"frame {n}")

    def test_equal_pixels_share_one_spot_and_keep_their_own_places(self):
        self.build({"assets/art/dots.svg": svg("""
            <rect picture="left.png" x="1" y="1" width="2" height="2" fill="red"/>
            <rect picture="right.png" x="5" y="1" width="2" height="2" fill="#F00"/>
            <rect picture="other.png" x="5" y="1" width="2" height="2" fill="blue"/>""")})
        spots = {name: entry["frame"] for name, entry in self.plist("gameAtlas_p0.plist")["frames"].items()}
        self.assertEqual(spots["left.png"], spots["right.png"])
        seen = {name: (image.getpixel((1, 1)), image.getpixel((5, 1)))
                for name, image in self.frames("gameAtlas_p").items()}
        self.assertEqual(seen, {"left.png": (RED, CLEAR), "right.png": (CLEAR, RED), "other.png": (CLEAR, BLUE)})

    def test_backs_pack_six_to_a_page_and_are_bordered_by_their_own_colour(self):
        self.build({"assets/art/a.svg": svg("""
            <rect each="n in 0..6" picture="back_{n}.jpg" size="680x1020" width="8" height="8"
                  fill="rgb({n * 40}, 0, 0)"/>""")})
        pages = [self.plist(f"gameAtlas_j{number}.plist")["frames"] for number in (0, 1)]
        self.assertEqual([len(page) for page in pages], [6, 1])
        with Image.open(self.out / "gameAtlas_j0.jpg") as page:
            self.assertLessEqual(max(page.size), 2048)
            for n in range(6):
                x, y, width, height = numbers(pages[0][f"back_{n}.jpg"]["frame"])
                for corner in ((x - 1, y - 1), (x + width, y + height)):
                    self.assertAlmostEqual(page.getpixel(corner)[0], n * 40, delta=15)


class ListTest(BuilderTest):
    def test_values_keep_their_kinds(self):
        cases = {"0302": "0302", '"12"': "12", "no": "no", "1E5": "1E5", "1:30": "1:30",
                 "12": 12, "-3": -3, "0": 0, ".5": 0.5, "2.0": 2.0, "true": True}
        self.build({"title/data/back.yaml": "".join(f"- {text}\n" for text in cases)})
        self.assertEqual(repr(self.plist(f"{TITLE}/back.plist")), repr(list(cases.values())))

    def test_one_list_is_joined_from_several_files(self):
        self.build({
            "title/data/hall/flag.yaml": "_base: &base {a: 1, b: 2}\n12.5: {b: 3, <<: *base}\nall: [1]",
            "title/data/flag.attic.yaml": "7: {a: 4}\nall: [2]",
        })
        self.assertEqual(self.plist(f"{TITLE}/flag.plist"),
                         {"12.5": {"a": 1, "b": 3}, "7": {"a": 4}, "all": [2, 1]})

    def test_an_emitter_gets_its_colours_spelt_out_and_the_rest_filled_in(self):
        self.build({"assets/particles/a.yaml": "dust.plist: {startColor: [0.1, 0.2, 0.3, 0.4]}"})
        emitter = self.plist("dust.plist")
        self.assertEqual([emitter[key] for key in ("startColorGreen", "startColorAlpha", "duration")],
                         [0.2, 0.4, -1])


class SoundTest(BuilderTest):
    def test_sounds_are_levelled_and_a_loop_has_its_length(self):
        self.build({"title/sounds/a.yaml": """
            faint.mp3: {layers: [{synth: 0.5 sine 440, gain: -30}]}
            tune.mp3: {layers: [{notes: C2 E2 G2 c2, program: 19}], loop: 2, loudness: -26}"""})
        for name, seconds, loudness in ("faint.mp3", 0.5, -20), ("tune.mp3", 2, -26):
            pcm = subprocess.run(["lame", "--quiet", "--decode", "-t", self.out / TITLE / "sounds" / name,
                                  "-"], capture_output=True, check=True).stdout
            samples = numpy.frombuffer(pcm, "<i2") / 32768
            self.assertAlmostEqual(len(samples) / 2 / 44100, seconds, delta=0.005)
            self.assertAlmostEqual(10 * numpy.log10(numpy.mean(samples ** 2)), loudness, delta=3)


class JobsTest(unittest.TestCase):
    def test_the_builder_runs_no_more_at_once_than_the_processors_it_may_use(self):
        allowed = os.sched_getaffinity(0)
        try:
            os.sched_setaffinity(0, {min(allowed)})
            self.assertEqual(usable_processors(), 1)
        finally:
            os.sched_setaffinity(0, allowed)


class RebuildTest(BuilderTest):
    SOURCES = {"assets/art/a.svg": svg(dot("a.png") + dot("b.jpg", "green")),
               "title/data/back.yaml": "1: {}", "title/sounds/a.yaml": BEEP}

    def test_two_cold_builds_are_identical(self):
        self.build(self.SOURCES)
        first = self.outputs()
        shutil.rmtree(self.cache)
        shutil.rmtree(self.out)
        self.build()
        self.assertEqual(self.outputs(), first)

    def test_only_what_changed_is_made_again(self):
        self.build(self.SOURCES)
        self.assertEqual(self.build(), 0)
        cached = set(self.cache.iterdir())
        edited = self.SOURCES["assets/art/a.svg"].replace('"red"', '"blue"')
        self.assertEqual(self.build({"assets/art/a.svg": edited}), 1)
        self.assertEqual(len(set(self.cache.iterdir()) - cached), 2, "one picture and its page")
        self.assertEqual(self.frames("gameAtlas_p")["a.png"].getpixel((0, 0)), BLUE)

    def test_an_output_that_was_lost_or_changed_is_made_again(self):
        self.build(self.SOURCES)
        before = self.outputs()
        (self.out / "gameAtlas_p0.png").unlink()
        self.assertEqual(self.build(), 1)
        (self.out / "gameAtlas_p0.png").write_bytes(b"")
        os.utime(self.out / "gameAtlas_p0.png", (0, 0))
        self.assertEqual(self.build(), 1)
        self.assertEqual(self.outputs(), before)

    def test_stale_outputs_go_but_other_files_stay(self):
        self.build({**self.SOURCES, "out/notes.txt": "mine"})
        shutil.rmtree(self.root / "assets")
        shutil.rmtree(self.root / "title")
        self.build()
        self.assertEqual(list(self.outputs()), ["notes.txt"])


class BadSourceTest(BuilderTest):
    def test_a_fault_is_reported_with_its_line_and_changes_nothing(self):
        self.build({"assets/data/color.yaml": "red: FF0000"})
        before = self.outputs()
        cases = [
            ("art/a.svg", svg("<g>"), 3, "mismatch"),
            ("art/a.svg", svg(dot("a.png", "$rust")), 2, "no colour 'rust'"),
            ("art/a.svg", svg(dot("a{n}.png")), 2, "'n' is not defined"),
            ("art/a.svg", svg('<g picture="a.png">\n<use href="#gone"/></g>'), 3, "'gone'"),
            ("art/a.svg", svg(dot("a.png") + "\n" + dot("a.png")), 3, "already drawn"),
            ("art/a.svg", svg('<g picture="a.png" size="big"/>'), 2, "size 'big'"),
            ("art/a.svg", svg('<g picture="a.jpg" size="2047x1"/>'), 2, "too large"),
            ("art/a.svg", svg('<g picture="a.png" folder=".."/>'), 2, "outside"),
            ("art/a.svg", svg('<template id="t"><use href="#t"/></template><use href="#t"/>'), 2,
             "uses itself"),
            ("data/back.yaml", "a: 1\nb: c: d", 2, "not allowed"),
            ("data/back.yaml", "a: 1\na: 2", 2, "twice"),
            ("data/back.yaml", "a: 1\nb:", 2, "missing"),
            ("data/back.yaml", "a: 1\nb: &b {c: [*b]}", 2, "alias of itself"),
            ("data/back.yaml", "a: 1\nb: \a", 2, "control characters"),
            ("art/palette.yaml", "[red]", 1, "map of colours"),
            ("fonts.yaml", f"a.ttf: {{source: {__file__}}}", 1, "cannot read the font"),
            ("sounds/a.yaml", "a.mp3:\n  layers: [{synth: 1 sine}]\n  effects: vol 0", 3, "only silence"),
            ("particles/a.yaml", "a.plist:\n  speed: fast", 2, "speed must be a number"),
            ("particles/a.yaml", "a.plist:\n  sped: 3", 2, "unknown key 'sped'"),
            ("sounds/a.yaml", f"{BEEP}\nb.mp3: {{layers: [{{synth: 1 kazoo}}]}}", 2, "sox failed"),
            ("sounds/a.yaml", "a.mp3:\n  layers: [{score: gone.abc}]", 2, "no score"),
            ("sounds/a.yaml", "a.mp3:\n  layers: [{synth: 1 sine, gain: loud}]", 2, "number"),
            ("sounds/a.yaml", "a.mp3:\n  layers: [{synth: 1}]", 2, "a text"),
            ("sounds/a.yaml", "a.mp3:\n  layers: [{synth: 1 sine, at: [0, -1]}]", 2, "from 0 on"),
            ("sounds/a.yaml", "a.mp3:\n  layers: [{synth: 1 sine}]\n  loop: 0", 3, "above 0"),
            ("sounds/a.yaml", "a.mp3:\n  layers: [{notes: C ? D}]", 2, "bad score"),
        ]
        for name, text, line, reason in cases:
            with self.subTest(reason):
                with self.assertRaisesRegex(SourceError, f"{name}:{line}: .*{reason}"):
                    self.build({f"assets/{name}": text})
                self.assertEqual(self.outputs(), before)
            (self.root / "assets" / name).unlink()

    def test_a_fault_in_a_score_is_reported_at_its_own_line(self):
        with self.assertRaisesRegex(SourceError, "tune.abc:4: bad score"):
            self.build({"title/sounds/a.yaml": "a.mp3: {layers: [{score: tune.abc}]}",
                        "title/sounds/tune.abc": "X:1\nK:C\nC D E F\nC ? D\n"})
