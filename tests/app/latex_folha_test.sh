#!/bin/sh
# The LaTeX the program writes goes through pdflatex without an error and without an overfull
# box: an exercise sheet and its key, and the pipeline and a surface point at several places.
# Usage: latex_folha_test.sh path/to/mavo3d
set -u
mavo3d=$1
command -v pdflatex >/dev/null || { echo "pdflatex is missing: run scripts/setup.sh"; exit 1; }
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cd "$pasta" || exit 1
export XDG_CONFIG_HOME="$pasta"
falhas=0

compila() {  # name: compiles name.tex, checks its log
    if ! pdflatex -interaction=nonstopmode -halt-on-error "$1.tex" >/dev/null 2>&1; then
        echo "FAIL: $1.tex does not compile:"; grep -A3 '^!' "$1.log"; falhas=$((falhas + 1))
    elif grep -q 'Overfull' "$1.log"; then
        echo "FAIL: $1.tex has an overfull box:"; grep -A2 'Overfull' "$1.log"
        falhas=$((falhas + 1))
    else
        echo "ok: $1.tex"
    fi
}

"$mavo3d" --exercicios 10 --semente 2027 --formato latex > folha.tex || exit 1
"$mavo3d" --exercicios 10 --semente 2027 --formato latex --gabarito > gabarito.tex || exit 1
"$mavo3d" --exercicios 12 --semente 7 --casas 15 --formato latex --gabarito > gabarito15.tex ||
    exit 1
for f in folha gabarito gabarito15; do compila "$f"; done

for casas in "" 0 3 15; do
    for camera in 1000,500,2000 -1000,2500,-50 50,-1000,2500; do
        nome="pipeline${casas:-_}${camera}"
        opcao=""
        [ -n "$casas" ] && opcao="--casas $casas"
        {
            printf '%s\n' '\documentclass[a4paper]{article}' '\usepackage{amsmath}' \
                '\begin{document}'
            # shellcheck disable=SC2086
            "$mavo3d" --pipeline --formato latex --camera "$camera" $opcao
            # shellcheck disable=SC2086
            "$mavo3d" --superficie 0,33/0,71 --formato latex --camera "$camera" $opcao
            printf '%s\n' '\end{document}'
        } > "$nome.tex"
        compila "$nome"
    done
done
[ "$falhas" -eq 0 ]
