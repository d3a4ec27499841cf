# Writes a country of n villages in the given shape, and a solution for it:
#   mawk -v shape=grid -v n=1000000 -v country=FILE -v solution=FILE -f generate.awk
# The village lines and the connection lines are shuffled.

function connect(a, b) { lines[count++] = "Village" a ",Village" b }

# Each district is begun by `district` and continued by `member`.
function district(v) { printf "%sVillage%d", (districts++ ? "\n" : ""), v > solution }
function member(v) { printf ",Village%d", v > solution }

function shuffle(items, size,    i, j, item) {
  for (i = size - 1; i > 0; i--) {
    j = int(rand() * (i + 1))
    item = items[i]; items[i] = items[j]; items[j] = item
  }
}

function writeBlock(    i) {
  shuffle(lines, count)
  for (i = 0; i < count; i++) print lines[i] > country
  print "-----" > country
  count = 0
}

function path(    v) { for (v = 1; v < n; v++) connect(v - 1, v) }
function star(    v) { for (v = 1; v < n; v++) connect(0, v) }
function everyone(    v) { district(0); for (v = 1; v < n; v++) member(v) }

function grid(    side, v, i, row) {
  side = int(sqrt(n))
  for (v = 0; v < n; v++) {
    if (v % side > 0) connect(v - 1, v)
    if (v >= side) connect(v - side, v)
  }
  for (v = 0; v < n; v += side) {
    for (i = 0; i < side; i++) row[i] = v + i
    shuffle(row, side)
    district(row[0])
    for (i = 1; i < side; i++) member(row[i])
  }
}

BEGIN {
  srand(1)
  print "A " shape " of " n " villages" > country
  for (v = 0; v < n; v++) lines[count++] = "Village" v ":" int(rand() * 1000) "," int(rand() * 1000)
  writeBlock()

  if (shape == "grid") grid()
  if (shape == "backward-path") { path(); district(0); for (v = n - 1; v > 0; v--) member(v) }
  if (shape == "star") { star(); everyone() }
  if (shape == "single-villages") { path(); for (v = 0; v < n; v++) district(v) }
  if (shape == "overlapping-pairs") { path(); for (v = 1; v < n; v++) { district(v - 1); member(v) } }
  if (shape == "no-connections") everyone()
  if (shape == "repeated-hub") { star(); for (d = 0; d < 2; d++) { everyone(); for (v = 1; v < n; v++) member(0) } }

  writeBlock()
  print districts > country
  print "" > solution
}
