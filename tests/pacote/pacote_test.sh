#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and checks that
# everything is where the desktop looks for it, consistent, and clean for lintian.
#   tests/pacote/pacote_test.sh <build dir> <scratch dir>
set -uo pipefail

arvore=$(realpath "$1")
rascunho=$2
id=io.github.mavo3d.mavo3d
erros=0

falha() {
  echo "FAIL: $*" >&2
  erros=$((erros + 1))
}

# $1 describes the check; the rest is the command, which must succeed.
confere() {
  local oque=$1
  shift
  "$@" || falha "$oque"
}

for ferramenta in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate man \
  readelf gzip; do
  command -v "$ferramenta" >/dev/null || {
    echo "FAIL: $ferramenta is missing (scripts/setup.sh installs it)" >&2
    exit 1
  }
done

rm -rf "$rascunho"
mkdir -p "$rascunho"
rascunho=$(realpath "$rascunho")
raiz=$rascunho/raiz

(cd "$rascunho" && cpack --config "$arvore/CPackConfig.cmake" -G DEB -B "$rascunho") \
  >"$rascunho/cpack.log" 2>&1 || {
  cat "$rascunho/cpack.log" >&2
  echo "FAIL: cpack could not make the package" >&2
  exit 1
}
versao=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$arvore/CPackConfig.cmake")
deb=$rascunho/mavo3d_${versao}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || {
  ls "$rascunho" >&2
  echo "FAIL: no package named $(basename "$deb")" >&2
  exit 1
}

# --- the control fields
campo() { dpkg-deb -f "$deb" "$1"; }
confere "package name is mavo3d" test "$(campo Package)" = mavo3d
confere "version $versao in the control file" test "$(campo Version)" = "$versao"
depende=$(campo Depends)
echo "Depends: $depende"
confere "Depends names the Qt 6 libraries the binary links (dpkg-shlibdeps)" \
  grep -q 'libqt6widgets6' <<<"$depende"
confere "Depends names the C library" grep -q 'libc6 (>=' <<<"$depende"
for f in Maintainer Section Homepage Description; do
  confere "control field $f is filled in" test -n "$(campo $f)"
done

# --- exactly these files, owned by root, with the usual modes; no desktop caches built by the
# install rules (dpkg's triggers build them on the target machine)
esperado=$(
  LC_ALL=C sort -k3 <<EOF
-rwxr-xr-x root/root ./usr/bin/mavo3d
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/doc/mavo3d/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/mavo3d/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- root/root ./usr/share/man/man1/mavo3d.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
-rw-r--r-- root/root ./usr/share/mime/packages/mavo3d.xml
EOF
)
obtido=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | LC_ALL=C sort -k3)
if [ "$obtido" != "$esperado" ]; then
  diff <(echo "$esperado") <(echo "$obtido") >&2
  falha "the package holds other files than expected"
fi

dpkg-deb -x "$deb" "$raiz" || {
  echo "FAIL: dpkg-deb -x" >&2
  exit 1
}

# --- the program runs from the package, without a display, and is stripped
programa=$raiz/usr/bin/mavo3d
confere "usr/bin/mavo3d --version prints the package's version" \
  test "$(env -u DISPLAY -u WAYLAND_DISPLAY "$programa" --version)" = "mavo3d $versao"
env -u DISPLAY -u WAYLAND_DISPLAY "$programa" --exportar "$rascunho/vista.png" &&
  confere "the packaged program draws a PNG" \
    test "$(head -c 8 "$rascunho/vista.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ||
  falha "the packaged program cannot export a picture"
readelf -S "$programa" | grep -q '\.symtab' && falha "usr/bin/mavo3d is not stripped"

# --- one id for the desktop entry, the icon and the metainfo
desktop=$raiz/usr/share/applications/$id.desktop
metainfo=$raiz/usr/share/metainfo/$id.metainfo.xml
mime=$raiz/usr/share/mime/packages/mavo3d.xml
confere "the desktop entry's icon is $id" grep -qx "Icon=$id" "$desktop"
confere "the desktop entry starts usr/bin/mavo3d" grep -q '^Exec=mavo3d ' "$desktop"
confere "the metainfo's id is $id" grep -q "<id>$id</id>" "$metainfo"
confere "the metainfo launches $id.desktop" \
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
confere "the metainfo names the icon $id" grep -q "<icon type=\"stock\">$id</icon>" "$metainfo"
confere "the metainfo provides the binary mavo3d" grep -q '<binary>mavo3d</binary>' "$metainfo"
confere "the metainfo lists a release $versao" grep -q "<release version=\"$versao\"" "$metainfo"
confere "the metainfo has English and Portuguese descriptions" \
  grep -q '<p xml:lang="pt_BR">' "$metainfo"
# the untranslated texts are in one language in both: the metainfo translates into exactly the
# languages the desktop entry does
idiomas_entrada=$(grep -oE '^[A-Za-z]+\[[^]]+\]=' "$desktop" | sed 's/.*\[\(.*\)\]=/\1/' | sort -u)
idiomas_metainfo=$(grep -o 'xml:lang="[^"]*"' "$metainfo" | sed 's/xml:lang="\(.*\)"/\1/' | sort -u)
confere "the desktop entry and the metainfo translate into the same languages" \
  test -n "$idiomas_entrada" -a "$idiomas_entrada" = "$idiomas_metainfo"
confere "the untranslated summary is English in the metainfo, as Comment in the desktop entry" \
  grep -q '<summary>Study ' "$metainfo"
tipo=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
confere "the MIME package declares a type" test -n "$tipo"
confere "the desktop entry opens $tipo" grep -qx "MimeType=$tipo;" "$desktop"
confere "the metainfo provides $tipo" grep -q "<mediatype>$tipo</mediatype>" "$metainfo"
for c in Education Math ComputerScience; do
  confere "category $c in the desktop entry" grep -q "^Categories=.*\b$c;" "$desktop"
  confere "category $c in the metainfo" grep -q "<category>$c</category>" "$metainfo"
done
# one main category, so that a menu lists the program once
for c in Science Graphics; do
  grep -q "^Categories=.*\b$c;" "$desktop" && falha "main category $c beside Education"
done
confere "the package recommends the Wayland platform plugin" grep -q 'qt6-wayland' <<<"$(campo Recommends)"
confere "the changelog's last entry is version $versao" \
  bash -c "gzip -dc '$raiz/usr/share/doc/mavo3d/changelog.gz' | head -1 | grep -q '^mavo3d ($versao)'"

# --- the man page renders without warnings and documents every option of --help
manual=$raiz/usr/share/man/man1/mavo3d.1.gz
avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$avisos" ] || falha "man reports: $avisos"
texto=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$manual" 2>/dev/null | col -b)
for secao in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
  confere "man page section $secao" grep -qx "$secao" <<<"$texto"
done
opcoes=$(env -u DISPLAY "$programa" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
confere "--help lists options" test -n "$opcoes"
for o in $opcoes; do
  confere "the man page documents $o" grep -q -- "$o" <<<"$texto"
done

# --- the validators the software centres and the archive use
appstreamcli validate --no-net "$metainfo" || falha "appstreamcli validate --no-net"
appstreamcli validate-tree --no-net "$raiz" || falha "appstreamcli validate-tree --no-net"
# neither says anything, not even a hint or an informational tag
saida=$(desktop-file-validate "$desktop" 2>&1)
[ -z "$saida" ] || falha "desktop-file-validate says: $saida"
saida=$(lintian --pedantic --display-info --allow-root "$deb" 2>&1)
[ -z "$saida" ] || falha "lintian --pedantic --display-info says: $saida"

# --- hardened as Debian builds: fortified functions, full RELRO, immediate binding
cabecalhos=$(readelf -W -l -d "$programa")
confere "usr/bin/mavo3d has a read-only relocation segment" grep -q 'GNU_RELRO' <<<"$cabecalhos"
confere "usr/bin/mavo3d binds immediately" grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$cabecalhos"
confere "usr/bin/mavo3d calls fortified functions" \
  bash -c "readelf -W --dyn-syms '$programa' | grep -q '__[a-z]*_chk'"
readelf -S "$programa" | grep -q '\.comment' && falha "usr/bin/mavo3d keeps its .comment section"

[ "$erros" -eq 0 ] && echo "the package $(basename "$deb") is complete"
exit $((erros > 0))
