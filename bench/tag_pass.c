/* The floor the drawing host is measured against: one plain pass over the tag pairs of an
 * ASCII DXF file (each group code made a number, each value line found), and for saving the
 * same bytes written with one write. Whole process, as bench/whole_program.sh times it.
 *
 *     tag_pass FILE [OUT]     prints the number of groups; with OUT, writes FILE's bytes to OUT
 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char* line_end(const char* p, const char* end) {
  const char* nl = memchr(p, '\n', (size_t)(end - p));
  return nl ? nl : end;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: tag_pass FILE [OUT]\n");
    return 2;
  }
  int fd = open(argv[1], O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) {
    perror(argv[1]);
    return 2;
  }
  size_t size = (size_t)st.st_size;
  char* text = malloc(size ? size : 1);
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, text + got, size - got);
    if (n <= 0) break;
    got += (size_t)n;
  }
  close(fd);
  const char* p = text;
  const char* end = text + got;
  long groups = 0, codes = 0;
  while (p < end) {
    const char* e = line_end(p, end);
    long code = 0;
    int neg = 0;
    const char* q = p;
    while (q < e && *q == ' ') ++q;
    if (q < e && *q == '-') neg = 1, ++q;
    while (q < e && *q >= '0' && *q <= '9') code = code * 10 + (*q++ - '0');
    codes += neg ? -code : code;
    p = e + 1;
    if (p >= end) break;
    p = line_end(p, end) + 1; /* the value line */
    ++groups;
  }
  if (argc > 2) {
    int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || write(out, text, got) != (ssize_t)got || close(out) != 0) {
      perror(argv[2]);
      return 2;
    }
  }
  printf("%ld groups (codes sum %ld)\n", groups, codes);
  free(text);
  return 0;
}
