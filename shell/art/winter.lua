-- Brushes for the shell's winter night.

function path(d, fill, more) return svg('<path d="%s" fill="%s" %s/>', d, palette[fill] or fill, more or "") end
function stroke(d, color, width, opacity) return path(d, "none", edge(color, width, opacity)) end

-- Snow lying along a ledge from x to x + w, and hanging over its edge.
function snowOnLedge(x, y, w, depth, seed)
  local function wave(from, to, length, height)
    local count, d = max(2, floor(w / length + 0.5)), ""
    local step = (to - from) / count
    for i = 1, count do
      local at = from + i * step
      d = d .. svg("S%s %s %s %s", at - step * 0.45, y + height(i), at, y + height(i))
    end
    return d
  end
  local left, right = x + depth * 0.5, x + w - depth * 0.5
  local function crest(i) return -depth * (0.5 + noise(i, seed) * 0.45) end
  local function drip(i) return depth * (i % 2 == 0 and 0.15 or 0.4 + noise(i, seed + 1) * 0.6) end
  local d = svg("M%s %sQ%s %s %s %s", x, y, x, y - depth * 0.6, left, y - depth * 0.6) .. wave(left, right, depth * 4, crest) ..
    svg("C%s %s %s %s %s %s", x + w + 1, y - depth * 0.5, x + w + 1, y + depth * 0.4, right, y + depth * 0.4) ..
    wave(right, left, depth * 1.7, drip) .. svg("Q%s %s %s %s", x, y + depth * 0.4, x, y)
  return path(d .. "z", "#140608", svg('opacity=".25" transform="translate(0 %s)"', depth * 0.2)) ..
    path(d .. "z", down("white", { 0.55, "snow" }, "#b4c8ee"))
end

-- A fir of height h with its foot at x, y, and snow on every tier.
function snowyFir(x, y, h, green, white)
  local out, tiers = rect(x - h * 0.025, y - h * 0.14, h * 0.05, h * 0.14, dark(green, 0.55)), h > 60 and 6 or 4
  for i = tiers, 1, -1 do
    local base = y - h + h * 0.9 * (i + 0.35) / (tiers + 0.35)
    local top, half = max(y - h, base - h * 2.1 / tiers), h * (0.04 + 0.26 * i / tiers)
    local function tier(reach, bottom, fill)
      local tall = bottom - top
      local d = svg("M%s %sQ%s %s %s %s", x, top, x + reach * 0.35, top + tall * 0.65, x + reach, bottom - tall * 0.08)
      for k = 1, 4 do
        local lift = k == 4 and 0.08 or noise(k + i, x) * 0.12 - 0.02
        d = d .. svg("Q%s %s %s %s", x + reach - (k - 0.5) * reach / 2, bottom + tall * 0.17, x + reach - k * reach / 2, bottom - tall * lift)
      end
      return path(d .. svg("Q%s %s %s %sz", x - reach * 0.35, top + tall * 0.65, x, top), fill)
    end
    out = out .. tier(half, base, across(dark(green, 0.35), green, mix(green, white, 0.15))) ..
      tier(half * 0.84, base - (base - top) * 0.2, across(mix(white, "#3c4f9a", 0.45), { 0.6, white }, white))
  end
  return out
end

function twinkle(x, y, r, color)
  return disc(x, y, r * 1.5, halo(color, 0.5)) .. svg('<polygon points="%s" fill="%s"/>', starPoints(x, y, r, r * 0.2, 4), hex(color))
end

local bulbs = { "#ffd66b", "#ff7d6b", "#8fe3ff", "#ffd66b", "#9df09a" }

-- A string of lights that sags between two points.
function fairyLights(x1, y1, x2, y2, sag, count, size)
  local out = stroke(svg("M%s %sQ%s %s %s %s", x1, y1, (x1 + x2) / 2, (y1 + y2) / 2 + 2 * sag, x2, y2), "#10251c", size * 0.4)
  for i = 1, count do
    local t, color = (i - 0.5) / count, bulbs[i % #bulbs + 1]
    local x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 4 * sag * t * (1 - t) + size
    out = out .. disc(x, y, size * 4, halo(color, 0.7)) .. oval(x, y, size * 0.8, size * 1.1, light(color, 0.35))
  end
  return out
end

function hollySprig(x, y, size, turn)
  local leaf = "M0 0q5-1 7-7q4 4 9-1q3 5 9 2q0 5 7 6q-7 1-7 6q-6-3-9 2q-5-5-9-1q-2-6-7-7z"
  local out = ""
  for _, angle in ipairs { -15, 100, 205 } do
    out = out .. svg('<g transform="rotate(%s)">%s%s</g>', angle, path(leaf, lit("#2b8a4c"), edge("#123f27", 0.8)), stroke("M2 0h24", "#9bd89a", 0.8, 0.7))
  end
  out = out .. disc(-3, -2, 4.4, ball("red")) .. disc(4, -1, 4.4, ball("red")) .. disc(0, 4.5, 4.4, ball("red"))
  return svg('<g transform="translate(%s %s) rotate(%s) scale(%s)">%s</g>', x, y, turn, size / 60, out)
end
