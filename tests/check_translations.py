#!/usr/bin/python3
"""Every translation is complete and in step with the sources: lupdate, run
on copies of the .ts files over the program's sources, finds no message new
or gone, and no translation is unfinished or loses a place marker (%1, %n).
English holds only the plural forms, which must be complete.
Usage: check_translations.py <lupdate> <source dir> <translations dir>"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True


def messages(path):
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            out[(name, message.findtext("source"))] = message
    return out


def main():
    lupdate, sources, translations = sys.argv[1:4]
    failures = []
    files = sorted(glob.glob(os.path.join(translations, "tovrin_*.ts")))
    with tempfile.TemporaryDirectory() as tmp:
        copies = [shutil.copy(f, tmp) for f in files]
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", sources,
                        "-ts", *copies], check=True)
        for original, copy in zip(files, copies):
            name = os.path.basename(original)
            before, after = messages(original), messages(copy)
            for key in sorted(after.keys() - before.keys()):
                failures.append("%s: not yet in it: %s" % (name, key))
            for key in sorted(before.keys() - after.keys()):
                failures.append("%s: no longer in the sources: %s" % (name, key))
    for path in files:
        name = os.path.basename(path)
        english = name == "tovrin_en.ts"
        for key, message in messages(path).items():
            translation = message.find("translation")
            plural = message.get("numerus") == "yes"
            if english and not plural:
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if plural \
                else [translation.text or ""]
            if translation.get("type") in ("unfinished", "vanished", "obsolete") \
                    or not all(forms):
                failures.append("%s: unfinished: %s" % (name, key))
                continue
            markers = sorted(set(re.findall(r"%L?[0-9n]", key[1])))
            for form in forms:
                if sorted(set(re.findall(r"%L?[0-9n]", form))) != markers:
                    failures.append("%s: %s: %r keeps not the markers %s"
                                    % (name, key, form, markers))
    for failure in failures:
        print("translations:", failure)
    print("translations: %d files, %s" % (len(files), "in step and complete" if not failures
                                          else "%d faults" % len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
