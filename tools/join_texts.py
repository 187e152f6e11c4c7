#!/usr/bin/env python3
"""Joins the text files of assets/text into the one table that the game reads: join_texts.py OUT FILE...

A source file holds <Text Name="Key"> entries with one child a language, named by its code, in any order. The
glossary, whose root is <Glossary>, is for the checks and not part of the table.
"""
import pathlib
import sys
from xml.etree import ElementTree

LANGUAGES = ["ru", "en", "es", "de", "uk", "fr", "pt", "ja", "ko", "zh"]


def read_entries(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        sys.exit(f"{path}: {error}")
    if root.tag == "Glossary":
        return
    for entry in root:
        if sorted(child.tag for child in entry) != sorted(LANGUAGES):
            sys.exit(f"{path}: {entry.get('Name')} needs each of {', '.join(LANGUAGES)} once")
        yield entry.get("Name"), [entry.findtext(language) for language in LANGUAGES]


def main(out, *paths):
    table = ElementTree.Element("Keys")
    origins = {}
    for path in paths:
        for key, translations in read_entries(path):
            if key in origins:
                sys.exit(f"{path}: {key} is already in {origins[key]}")
            origins[key] = path
            column = ElementTree.SubElement(ElementTree.SubElement(table, "Key", Name=key), "Translates")
            for language, text in zip(LANGUAGES, translations):
                ElementTree.SubElement(column, language).text = text
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    ElementTree.ElementTree(table).write(out, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
