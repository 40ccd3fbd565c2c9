#!/usr/bin/env bash
# What a software centre shows of an installed tree: composes its AppStream
# catalogue as a distribution does (appstreamcli compose) and checks that Korean
# users get the Korean name, one with the program's name in it, and a Korean
# description (compose drops a translation that leaves a paragraph out), and
# that the desktop entry's Korean menu name names the program too.
#
#   scripts/check-appstream-catalogue.sh ROOT    (ROOT holds usr/share/...)
set -euo pipefail
root=${1:?usage: check-appstream-catalogue.sh ROOT}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

LC_ALL=C.UTF-8 appstreamcli compose --no-net --origin=telvaro --result-root="$out" "$root" >/dev/null
catalogue=$(echo "$out"/usr/share/swcatalog/xml/telvaro.xml.gz)
[ -f "$catalogue" ] || { echo "compose made no catalogue"; exit 1; }

zcat "$catalogue" | python3 -c '
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
component = ET.parse(sys.stdin).getroot().find("component")
faults = []
korean_name = [n.text for n in component.findall("name") if n.get(LANG) == "ko"]
if not korean_name or "Telvaro" not in korean_name[0]:
    faults.append("the Korean name does not name Telvaro: %r" % korean_name)
def paragraphs(parent, lang):
    for description in parent.findall("description"):
        if description.get(LANG) == lang:
            return len(description.findall("p"))
    return 0
english = paragraphs(component, None)
korean = paragraphs(component, "ko")
if english == 0 or korean != english:
    faults.append("Korean description: %d paragraphs of %d" % (korean, english))
for release in component.iter("release"):
    if paragraphs(release, "ko") != paragraphs(release, None):
        faults.append("release %s has no Korean description" % release.get("version"))
for url in component.findall("url"):
    if "example" in (url.text or "") or not (url.text or "").startswith("https://"):
        faults.append("url %r is not a real address" % url.text)
requires = component.find("requires")
if requires is None or requires.find("display_length") is None:
    faults.append("no <requires><display_length>")
for fault in faults:
    print("catalogue:", fault)
sys.exit(1 if faults else 0)
'

for entry in "$root"/usr/share/applications/*.desktop; do
    grep -qx 'SingleMainWindow=true' "$entry" || { echo "$entry: no SingleMainWindow=true"; exit 1; }
    grep -q '^Name\[ko\]=.*Telvaro' "$entry" || { echo "$entry: Name[ko] without Telvaro"; exit 1; }
done
# KRunner lists its plugins by name too.
for entry in "$root"/usr/share/krunner/dbusplugins/*.desktop; do
    grep -q '^Name\[ko\]=.*Telvaro' "$entry" || { echo "$entry: Name[ko] without Telvaro"; exit 1; }
done
echo "AppStream catalogue: Korean name and description present"
