"""CPU timing for the CPython reference scripts of the benchmarks, on the scale of the CPU column of
Google Benchmark."""
import time
import timeit


def cpu_seconds_per_call(fn, number=None):
    """The best CPU time of one call of `fn` over five runs; each run makes `number` calls, or as
    many as timeit's autorange picks."""
    timer = timeit.Timer(fn, timer=time.process_time)
    if number is None:
        number, _ = timer.autorange()
    return min(timer.repeat(5, number)) / number


def print_cpu_times(cases):
    """One line per (name, fn) pair: the name and the CPU time of one call in microseconds."""
    for name, fn in cases:
        print(f'{name} {cpu_seconds_per_call(fn) * 1e6:.3f} us')
