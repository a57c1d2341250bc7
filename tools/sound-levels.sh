# shellcheck shell=bash
# Level measurements in dB below full scale, shared by render-sound and check-sounds.

# sox_stat LABEL FILE [EFFECT...]: one figure of sox's statistics, with -120 for silence.
sox_stat() {
    local label=$1 file=$2
    shift 2
    command sox -V1 "$file" -n "$@" stats -w 0.1 2>&1 | awk -v label="$label" '
        index($0, label) == 1 { $0 = substr($0, length(label) + 1); print ($1 ~ /inf/ ? -120 : $1); found = 1 }
        END { if (!found) print -120 }'
}

# Roughly how the ear weighs a sound: less of the rumble, more of the treble.
weighted_stat() {
    sox_stat "$1" "$2" "${@:3}" gain -6 highpass -1 100 treble 4 1500 | awk '{ print $1 + 6 }'
}

peak_level() { sox_stat 'Pk lev dB' "$@"; }
average_loudness() { weighted_stat 'RMS lev dB' "$1"; }

# The loudest tenth of a second. sox ignores the first five windows, hence the padding.
burst_loudness() { weighted_stat 'RMS Pk dB' "$1" pad 0.6 0.1; }
