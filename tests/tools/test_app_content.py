"""The app's texts, fonts and particles, and whether the fonts can also write the title's texts."""

import io
import plistlib
import re
import tempfile
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

from support import REPOSITORY, named_in_the_game

from resources import drawings, fonts, lists
from resources.workshop import Workshop

ASSETS = REPOSITORY / "assets"
LANGUAGES = {"en", "ja", "ch", "tw", "ko"}


def localized_texts(value):
    """Every map of languages anywhere in a list's value."""
    if isinstance(value, dict) and "en" in value:
        yield value
    elif isinstance(value, (dict, list)):
        for item in value.values() if isinstance(value, dict) else value:
            yield from localized_texts(item)


class AppContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lists = {name: plistlib.loads(data) for name, data, _ in lists.data_lists(ASSETS / "data")}
        cls.texts = list(localized_texts(cls.lists))
        with tempfile.TemporaryDirectory() as cache:
            made = fonts.fonts(ASSETS / "fonts.yaml", Workshop(Path(cache), jobs=2))
            cls.fonts = {Path(name).stem: TTFont(io.BytesIO(file.read_bytes()))
                         for name, file, _ in made}

    def test_every_text_has_five_languages_with_the_same_placeholders(self):
        self.assertTrue(self.texts)
        for text in self.texts:
            with self.subTest(text["en"]):
                self.assertEqual({code for code in text if text[code]}, LANGUAGES)
                self.assertEqual(len({tuple(re.findall("%.?", line)) for line in text.values()}), 1)

    def test_every_character_has_a_glyph_in_the_font_of_its_language(self):
        title = list(localized_texts([value for _, value, _ in lists.read_lists(REPOSITORY / "title/data")]))
        self.assertTrue(title)
        for font, languages in (("CooperBlackRegular", {"en"}), ("TsukushiAMaruGothic", {"en", "ja"}),
                                ("NotoSansCJKkr-DemiLight", LANGUAGES)):
            with self.subTest(font):
                used = {letter for text in self.texts + title for code in languages for letter in text[code]}
                self.assertEqual(used - set(map(chr, self.fonts[font].getBestCmap())), {"\n"})

    def test_every_message_that_the_game_asks_for_exists(self):
        asked = named_in_the_game(r'(?:getMessage|getSystemMessage|getAppTextMap)\("(\w+)"')
        self.assertTrue(asked)
        self.assertEqual(asked - set(self.lists["app_text.plist"]), set())

    def test_the_display_digits_stand_on_the_line_at_one_height(self):
        font = self.fonts["CooperBlackRegular"]
        digits = [font["glyf"][font.getBestCmap()[ord(digit)]] for digit in "0123456789"]
        for edges in [digit.yMin for digit in digits], [digit.yMax for digit in digits]:
            self.assertLess(max(edges) - min(edges), 0.1 * font["head"].unitsPerEm)

    def test_every_emitter_has_its_texture_as_a_file(self):
        files = {picture.name for picture in drawings.pictures(ASSETS / "art") if picture.folder == "."}
        for name, data, _ in lists.emitters(ASSETS / "particles"):
            self.assertIn(plistlib.loads(data)["textureFileName"], files, name)
